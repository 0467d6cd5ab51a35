// The shortfall dialog inside the cash screen: how much cash the first tier
// with a count left still needs (or that a withdrawal can be made now), and a
// video with coin reward to get closer.
#pragma once

#include <string>

#include "views/Dialog.h"
#include "views/VideoOffer.h"

class FailurePanel : public Dialog {
public:
    static constexpr const char* kTextPath = "Panel/Content";
    static constexpr const char* kFailedVideoTip = "奖励领取失败";

    FailurePanel() : Dialog("Panel") {}

    // Fills the text from the cash screen's state; leaves it when there is no screen or no tier.
    void ShowText();

protected:
    void Awake() override;
    void OnOpened() override { ShowText(); }

private:
    void Close() { ClosePanel(); }
    void GoVideo();
    void VideoDone(VideoOutcome outcome);

    VideoOffer video_{*this, VideoOffer::Flow::Receiver};
};
