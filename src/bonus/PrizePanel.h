// The phone-prize draw: a ring of prize cells around a start button. Ten draws
// a server day, the first four free and each of the others for one watched
// rewarded video; a draw picks a prize from the table the two bars call for
// (the game's seeded random service), runs the light round the ring onto the
// prize's cell and adds the prize to its bar. A full cash bar pays its amount
// as envelope money; a full phone bar's button takes the address form and
// sends the claim to the host, which answers by the claim's id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bonus/PrizeDraw.h"
#include "bonus/ServerDay.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

class Prize_HbProgress;
class Prize_PhoneProgress;

class PrizePanel : public Dialog {
public:
    static constexpr const char* kName = "PrizePanel";
    static constexpr int kDailyDraws = 10;
    static constexpr int kFreeDraws = 4;
    static constexpr double kServerTimeRetrySeconds = 0.2;
    static constexpr const char* kCellSprite = "Image/ui/prize_cell";
    static constexpr const char* kLitCellSprite = "Image/ui/prize_cell_on";
    static constexpr const char* kDrawSprite = "Image/ui/button";
    static constexpr const char* kVideoDrawSprite = "Image/ui/button_video";
    static constexpr const char* kNoAdTip = "广告没有准备好，请稍后再试";
    static constexpr const char* kFillAddressTip = "请填写收货信息";

    PrizePanel() : Dialog("Main") {}

    void StartPrizeClick();
    // The first opening is recorded ("PrizeIsOne").
    void Init();
    // Closes the panel (the argument is not used).
    void SetActive(bool isOpen);

    static int GetPrize(std::span<const float> prob, engine::Random& rng) { return PrizeDraw::GetPrize(prob, rng); }

    int clickCount = 0;
    int random = 0;       // the prize of the last draw
    int targetIndex = 0;  // its cell
    int index = 0;        // the lit cell
    bool Drawing() const { return m_isStart; }

protected:
    void Awake() override;
    void OnOpened() override;
    void OnFrame(float dt) override;

private:
    std::string Key(const char* suffix) const { return GetNode().Name() + suffix; }
    void LoadAPITime();
    void TakeServerDate(const std::string& date);
    void Draw();
    void EndDraw();
    void Light(int cell, bool lit);
    void ShowTitle();
    void ShowButton();
    void VideoDone(VideoOutcome outcome);
    void OnCashClick();
    void OnPhoneClick();
    void Close() { SetActive(false); }
    // The phone claim: the address form, then the claim sent; its state on the phone bar.
    void AskAddress();
    void SendClaim(const std::string& id);
    void ClaimAnswered(const std::string& answer, const std::string& id);
    void ShowClaim();
    struct Claim {
        std::string id;
        bool answered = false;  // the host recorded it
    };
    std::optional<Claim> StoredClaim() const;
    void StoreClaim(const std::optional<Claim>& claim);

    VideoOffer video_{*this};
    std::vector<PrizeDraw::StepData> m_pieceList;
    float m_time = 0.0f;
    bool m_isStart = false;
    std::size_t m_playIdx = 0;
    bool isClick = true;
    int added_ = 0;  // what the last draw added to its bar, shown when the light stops
    ServerDay serverDay_{kServerTimeRetrySeconds};
    Prize_HbProgress* hb_ = nullptr;
    Prize_PhoneProgress* phone_ = nullptr;
};
