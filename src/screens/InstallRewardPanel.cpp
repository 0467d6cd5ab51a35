/*
 * Offers to double an install reward by video and acts on the answer. OnDoubleClick marks the
 * claim as doubled, hands the receiver a callback and starts the video; DoubleResult then hides
 * the offer or leaves it up. Meanwhile requesting_ turns further double presses away, until the
 * answer comes or OnFrame has counted 11 seconds.
 */
#include "screens/InstallRewardPanel.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "host/AndroidCallBack.h"

void InstallRewardPanel::Awake() {
    Bind("Body/OK", &InstallRewardPanel::OnOkClick);
    Bind("Body/Double", &InstallRewardPanel::OnDoubleClick);
}

void InstallRewardPanel::OnOpened() {
    if (engine::Node* dim = Part("Dim")) dim->SetActive(true);
}

void InstallRewardPanel::OnFrame(float dt) {
    if (requesting_ && (requestedFor_ += dt) >= kRequestSeconds) requesting_ = false;
}

void InstallRewardPanel::OnOkClick() {
    AndroidCallBack::isDouble = false;
    AndroidCallBack::InitReward();
    if (engine::Node* dim = Part("Dim")) dim->SetActive(false);
    ClosePanel();
}

void InstallRewardPanel::OnDoubleClick() {
    if (requesting_) return;
    AndroidCallBack* receiver = AndroidCallBack::Instance;
    if (!receiver) {
        engine::Log::Warning("install reward: no host receiver to ask for the video");
        return;
    }
    // Set before the video starts: the reward dialog reads this flag to add the earlier amounts to
    // the new ones.
    AndroidCallBack::isDouble = true;
    requesting_ = true;
    requestedFor_ = 0.0f;
    // The callback holds a reference to the node, not `this`, so an answer that outlives the panel
    // is dropped.
    receiver->InitActon([self = GetNode().Ref()](const std::string& status) {
        if (engine::Node* node = self.Get()) {
            if (auto* panel = node->GetComponent<InstallRewardPanel>()) panel->DoubleResult(status);
        }
    });
    receiver->Video().Play(true, "");
}

void InstallRewardPanel::DoubleResult(const std::string& status) {
    requesting_ = false;
    if (status == "suss") {
        if (engine::Node* body = Part("Body")) body->scale = {0.0f, 0.0f};
        GetNode().SetActive(false);
        // The host's coin result is the reward dialog's to show.
        Forward("the reward dialog", AndroidCallBack::routes.openRewardDialog, std::optional<RewardAmounts>());
    } else if (status == "NoAd") {
        GetNode().SetActive(false);
    }
    // "error" leaves the offer open; other answers say nothing.
}
