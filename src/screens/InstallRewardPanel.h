// The install task's reward offer: OK takes what the task gave and closes;
// double watches a rewarded video with coin reward, whose host coin result
// the reward dialog shows (the host credits it). A video that fails leaves the
// offer open; with no video to show it closes.
#pragma once

#include <string>

#include "engine/scene/PressLock.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

class InstallRewardPanel : public Dialog {
public:
    static constexpr const char* kName = "InstallRewardPanel";
    static constexpr float kRequestSeconds = 11.0f;  // the receiver's timeout and a frame

    InstallRewardPanel() : Dialog("Body") {}

    void OnOkClick();
    void OnDoubleClick();

protected:
    void Awake() override;
    void OnOpened() override;
    void OnFrame(float dt) override;

private:
    // The double video's outcome.
    void DoubleResult(VideoOutcome outcome);

    // A double video was asked for and has not answered: a press asks nothing
    // more, until the answer or the receiver's timeout (which says nothing to a
    // request with coin reward) has passed.
    engine::PressLock requesting_;
    VideoOffer video_{*this, VideoOffer::Flow::Receiver};
};
