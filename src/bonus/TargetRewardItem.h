// One row of the level targets: its milestone (`targetCount`, from the
// layout), the bar and line of the levels completed towards it, and its
// state: open (the receive button says how many levels it takes), claimable
// (marked) or claimed (done mark, claimed label, no button).
#pragma once

#include "engine/scene/Component.h"

class TargetReward;

class TargetRewardItem : public engine::Component {
public:
    explicit TargetRewardItem(int target) : targetCount(target) {}

    const int targetCount;

    // Shows `state` (TargetMilestones::State) with `levelsDone` levels completed.
    void Show(int state, int levelsDone);

protected:
    void Awake() override;

private:
    void SetShown(const char* path, bool shown);
};
