// The level targets' six milestones (5, 10, 25, 50, 100 and 300 levels
// completed) and their states in the store, apart from any view: 0 open,
// 1 claimable, 2 claimed. The pass that reaches a milestone's next level
// makes it claimable; a claimed milestone stays claimed for good, so a
// start-over and a second pass do not reopen it. Claiming the 300 milestone
// closes the feature.
#pragma once

#include <array>
#include <cstddef>

namespace engine {
class PrefStore;
}

namespace TargetMilestones {

inline constexpr std::array<int, 6> kTargets{5, 10, 25, 50, 100, 300};
inline constexpr int kLast = 300;
enum State { Open = 0, Claimable = 1, Claimed = 2 };
using States = std::array<int, kTargets.size()>;

// Stored keys: the rows' states as JSON, each milestone's claim, the feature closed, the entrance marker.
inline constexpr const char* kTargetReward = "TargetReward";
inline constexpr const char* kLevelTrue = "LevelTrue";  // + the milestone
inline constexpr const char* kAllResult = "AllResult";
inline constexpr const char* kTipsIsOpen = "TipsIsOpen";

// The rows' states: the stored list (unreadable: logged, all open), then every
// milestone whose "LevelTrue" key is set shown as claimed.
States Read(const engine::PrefStore& prefs);
// A pass that reached `level`: the milestone of level − 1 becomes claimable
// unless it is claimed.
void IsComplete(engine::PrefStore& prefs, int level);
// Marks row `row` claimed (the 300 milestone closes the feature); false, and
// nothing stored, when it is not claimable.
bool Claim(engine::PrefStore& prefs, std::size_t row);
bool Closed(const engine::PrefStore& prefs);
bool AnyClaimable(const engine::PrefStore& prefs);
// The levels completed: the highest level reached, less one.
int LevelsDone(const engine::PrefStore& prefs);

}  // namespace TargetMilestones
