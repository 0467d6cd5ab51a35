// Tomorrow's savings: the coins the host keeps for the player's next day
// ("getTomorrowCoins") and their cash value in the host's currency, asked
// again while the panel shows, so a reward that saves more shows at once; its
// button plays a video with coin reward, whose credited coins the reward
// dialog shows (the host credits them).
#pragma once

#include "views/Dialog.h"
#include "views/VideoOffer.h"

class ToromrrowPanel : public Dialog {
public:
    static constexpr const char* kName = "ToromrrowPanel";
    static constexpr int kRewardKind = 3;  // AndroidCallBack::modularType of its video
    static constexpr float kAskSeconds = 0.5f;

    ToromrrowPanel() : Dialog("Panel") {}

    // The amounts as the host has them now.
    void ShowToromrrowPanel();

protected:
    void Awake() override;
    void OnOpened() override;
    void OnFrame(float dt) override;

private:
    void ReceiveClick();
    void CloseClick();
    void VideoDone(VideoOutcome outcome);

    VideoOffer video_{*this, VideoOffer::Flow::Receiver};
    float sinceAsked_ = 0.0f;
};
