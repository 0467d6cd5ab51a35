// The treasure chest: a normal chest that gives a random prop, five times a
// server day, and a senior chest behind a rewarded video with coin reward,
// whose credited coins it shows split over its cards and counted up. The
// balance line is the reward dialog's; the withdraw button opens the cash screen.
#pragma once

#include <string>
#include <vector>

#include "bonus/ServerDay.h"
#include "engine/scene/Tween.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

class TreasureChestPanel : public Dialog {
public:
    static constexpr const char* kName = "TreasureChestPanel";
    static constexpr int kDailyOpenings = 5;
    static constexpr double kServerTimeRetrySeconds = 0.2;
    static constexpr float kCountUpSeconds = 0.5f;

    TreasureChestPanel() : Dialog("Main") {}

    int opportunityCount = kDailyOpenings;
    // The senior chest's total: the coins the host credited for its video.
    int coinCount = 0;

    void OpenNormalView();
    void ShowVideo();
    void OpenSeniorView();
    // The cards' amounts, which add up to coinCount.
    const std::vector<int>& CardAmounts() const { return cards_; }

protected:
    void Awake() override;
    void OnOpened() override;

private:
    void LoadAPITime();
    void TakeServerDate(const std::string& date);
    void ShowOpportunity();
    void ShowGrey();
    void ShowBalance();
    void GiveSeniorReward();
    void ShowAllCoinEvent();
    void CloseSeniorView();
    void Withdraw();
    void Close() { ClosePanel(); }
    std::string DateKey() const;

    VideoOffer video_{*this, VideoOffer::Flow::Receiver};
    std::vector<int> cards_;
    engine::TweenHandle countUp_;
    ServerDay serverDay_{kServerTimeRetrySeconds};
};
