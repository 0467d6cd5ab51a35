// The level targets: six milestone rows (TargetRewardItem) for levels
// completed. A claimable milestone's button opens the plain envelope dialog;
// the milestone is marked claimed with the envelope's payment, so a kill
// before it is paid leaves it claimable. Claiming the 300 milestone closes
// the feature for good (TargetMilestones keeps the states).
#pragma once

#include <memory>

#include "views/Dialog.h"

class TargetRewardItem;

class TargetReward : public Dialog {
public:
    static constexpr const char* kName = "TargetReward";

    TargetReward() : Dialog("Main") {}

    // A row's receive button.
    void Receive(const TargetRewardItem& row);

protected:
    void Awake() override;
    void OnOpened() override { Refresh(); }

private:
    void Refresh();
    void Close() { ClosePanel(); }

    // An envelope paid after the panel is gone finds nothing to refresh.
    std::shared_ptr<TargetReward*> self_ = std::make_shared<TargetReward*>(this);
};
