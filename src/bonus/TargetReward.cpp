/*
 * Fills the milestone rows from the store and handles their receive buttons. Refresh runs on
 * opening and after a paid claim, matching each row to its state by target value. Receive checks
 * the state, then hands the claim to the envelope dialog as a callback, so nothing is stored at
 * the press itself. The callback may outlive the panel, which is why it reaches the panel only
 * through a weak pointer.
 */
#include "bonus/TargetReward.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bonus/TargetMilestones.h"
#include "bonus/TargetRewardItem.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "screens/GiveHBPanel.h"
#include "views/GameService.h"

namespace {
constexpr const char* kRowsPath = "Main/Rows";

// A missing rows node gives an empty list, and children without a TargetRewardItem are skipped.
std::vector<TargetRewardItem*> Rows(engine::Node* rows) {
    std::vector<TargetRewardItem*> found;
    for (std::size_t i = 0; rows && i < rows->ChildCount(); ++i) {
        if (auto* row = rows->Child(i)->GetComponent<TargetRewardItem>()) found.push_back(row);
    }
    return found;
}

// The row's place among the milestones; the size when its target is none of them.
std::size_t MilestoneIndex(int target) {
    const auto& targets = TargetMilestones::kTargets;
    return static_cast<std::size_t>(std::find(targets.begin(), targets.end(), target) - targets.begin());
}
}  // namespace

void TargetReward::Awake() { Bind("Main/Close", &TargetReward::Close); }

void TargetReward::Refresh() {
    const engine::PrefStore& prefs = GetServices().Prefs();
    // This also runs after the claim of the last milestone, so that claim closes the panel.
    if (TargetMilestones::Closed(prefs)) {
        ClosePanel();
        return;
    }
    const TargetMilestones::States states = TargetMilestones::Read(prefs);
    const int done = TargetMilestones::LevelsDone(prefs);
    for (TargetRewardItem* row : Rows(Part(kRowsPath))) {
        // Rows are matched by target and not by child order, so the layout may arrange them
        // freely: a target of 25 gives index 2 wherever it stands.
        const std::size_t index = MilestoneIndex(row->targetCount);
        if (index >= states.size()) {
            engine::Log::Error("level targets: a row's target " + std::to_string(row->targetCount) + " is no milestone");
            continue;
        }
        row->Show(states[index], done);
    }
}

void TargetReward::Receive(const TargetRewardItem& row) {
    const std::size_t index = MilestoneIndex(row.targetCount);
    engine::PrefStore& prefs = GetServices().Prefs();
    const TargetMilestones::States states = TargetMilestones::Read(prefs);
    // The bounds test must come first, since an unknown target yields an index one past the last
    // state.
    if (index >= states.size() || states[index] == TargetMilestones::Claimed) return;
    if (states[index] != TargetMilestones::Claimable) {
        const std::string words = GetServices().Strings().Get("target.notYet");
        GameService::ShowTip(engine::WithValues(words, {std::to_string(row.targetCount)}));
        return;
    }
    // The weak pointer expires with the panel's self_, so a late payment still records its claim
    // and only skips the refresh. Claim runs before Refresh because Refresh reads the states back
    // from the store, and Claim tests the state again, so a second callback for the same row
    // changes nothing.
    GiveHBPanel::Open([&prefs, index, self = std::weak_ptr<TargetReward*>(self_)] {
        TargetMilestones::Claim(prefs, index);
        if (auto panel = self.lock()) (*panel)->Refresh();
    });
}
