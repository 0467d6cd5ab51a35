// The install task's reward offer: OK takes what the task gave and closes; double watches a rewarded video
// with coin reward, whose host coin result the reward dialog shows (the host credits it). A video that fails
// leaves the offer open; with no video to show it closes.
#pragma once

#include "views/Dialog.h"
#include "views/VideoOffer.h"

class InstallRewardPanel : public Dialog {
public:
    static constexpr const char* kName = "InstallRewardPanel";
    InstallRewardPanel() : Dialog("Body") {}

protected:
    void Awake() override;
    void OnOpened() override { SetShownPart("Dim", true); }

private:
    void OnOkClick();
    void OnDoubleClick();

    VideoOffer video_{*this, VideoOffer::Flow::Receiver};
};
