#include "screens/InstallRewardPanel.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "host/AndroidCallBack.h"

void InstallRewardPanel::Awake() {
    Bind("Body/OK", &InstallRewardPanel::OnOkClick);
    Bind("Body/Double", &InstallRewardPanel::OnDoubleClick);
    video_.Listen([this](VideoOutcome outcome) { DoubleResult(outcome); });
}

void InstallRewardPanel::OnOpened() {
    if (engine::Node* dim = Part("Dim")) dim->SetActive(true);
}

void InstallRewardPanel::OnFrame(float dt) {
    requesting_.Tick(dt);
}

void InstallRewardPanel::OnOkClick() {
    AndroidCallBack::isDouble = false;
    AndroidCallBack::InitReward();
    if (engine::Node* dim = Part("Dim")) dim->SetActive(false);
    ClosePanel();
}

void InstallRewardPanel::OnDoubleClick() {
    if (requesting_.Held()) return;
    if (!AndroidCallBack::Instance) {
        engine::Log::Warning("install reward: no host receiver to ask for the video");
        return;
    }
    AndroidCallBack::isDouble = true;
    requesting_.TakeFor(kRequestSeconds);
    video_.Request();
}

void InstallRewardPanel::DoubleResult(VideoOutcome outcome) {
    requesting_.Release();
    if (outcome == VideoOutcome::Watched) {
        if (engine::Node* body = Part("Body")) body->scale = {0.0f, 0.0f};
        GetNode().SetActive(false);
        // The host's coin result is the reward dialog's to show.
        Forward("the reward dialog", AndroidCallBack::routes.openRewardDialog, std::optional<RewardAmounts>());
    } else if (outcome == VideoOutcome::NoVideo) {
        GetNode().SetActive(false);
    }
    // A failed video leaves the offer open.
}
