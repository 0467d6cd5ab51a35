#include "screens/InstallRewardPanel.h"

#include "host/AndroidCallBack.h"

void InstallRewardPanel::Awake() {
    Bind("Body/OK", &InstallRewardPanel::OnOkClick);
    Bind("Body/Double", &InstallRewardPanel::OnDoubleClick);
    video_.Listen([this](VideoOutcome outcome) {
        if (outcome == VideoOutcome::Watched) AndroidCallBack::routes.ShowCoinReward();
        if (outcome != VideoOutcome::Failed) GetNode().SetActive(false);  // a failed video leaves the offer open
    });
}

void InstallRewardPanel::OnOkClick() {
    AndroidCallBack::isDouble = false;
    AndroidCallBack::InitReward();
    SetShownPart("Dim", false);
    ClosePanel();
}

void InstallRewardPanel::OnDoubleClick() {
    // One video at a time: a second request would restart the flow's timeout.
    if (video_.Awaiting()) return;
    AndroidCallBack::isDouble = true;
    video_.Request();
}
