// The reward dialog: what a rewarded video or a host reward just paid (the
// coins, their cash value, the balance, the login bonus, the coins waiting in
// the savings bag, the way to the first withdrawal). OK flies the coins to the
// balance and closes it; double asks for a second video whose coin result
// refreshes it with the doubled claim. Every amount comes from the host's coin
// result (RewardRoutes opens it); nothing here credits anything.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Tween.h"
#include "screens/CoinAniControll.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

namespace engine {
class Text;
}

class RewardPanel : public Dialog {
public:
    static constexpr const char* kName = "RewardPanel";
    static constexpr const char* kVideoName = "double";

    explicit RewardPanel(CoinAniControll::Art art) : Dialog("Panel"), art_(std::move(art)) {}

    // The next reward comes from the turntable: no card ad and no sound for one showing.
    static inline bool isLottery = false;
    // The OK action is running: further presses do nothing.
    bool isClick = false;

    // Fills the dialog with the host's amounts and animates them.
    void ShowRewardPanel(double coins, double money, double tomorrow, float price);
    void OkBtnClick();
    void DoubleClick();
    // The double video's outcome.
    void DoubleResult(VideoOutcome outcome);

    // This showing's cash value of its coins, as the number pattern gives it.
    float coinA = 0.0f;
    // The first-withdrawal bar's fill; nullopt while the bar is hidden.
    std::optional<float> WithdrawalFill();

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void OpenWithdrawal();
    void PressDouble();
    void ShowThreshold(const std::string& symbol, double myMoney);
    void ShowLoginBonus();
    void CountTo(std::initializer_list<const char*> paths, double from, double to, std::string atRest,
                 std::function<std::string(const std::string&)> form);
    void SetTexts(std::initializer_list<const char*> paths, const std::string& text);
    void PlaySound();
    // The showing ends without the OK's coin flight: a failed double video.
    void CloseWithoutFlight();
    void EndShowing();

    CoinAniControll::Art art_;
    bool firstShowing_ = false;  // this opening is the first ever
    bool soundOn_ = false;       // the dialog's sound, on for a showing unless it came from the turntable
    double shownCoins_ = 0.0;    // the coins this showing says were credited
    std::vector<engine::TweenHandle> counts_;
    VideoOffer double_{*this, VideoOffer::Flow::Receiver};
};
