// The daily task list apart from any view: the rows of its data file, each
// row's progress from the day's counts (DayTally, never a draw), and its
// claims. A claim is stored as the server day it was made under
// "DailyTaskItem" + the row's ID, so the list starts afresh with each day the
// tally takes. The novice rows keep the "TaskItem" keys: an old "TaskItem0" +
// ID is not read here (it may be a novice row's claim, and a daily claim of
// an earlier day is over anyway).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/GameEvents.h"

namespace engine {
class PrefStore;
}

struct DailyTaskDataItem {
    std::string name;  // the day's count it follows: "LevelPassed", "PiecesCleared", "PropUsed", "RewardedVideoWatched"
    std::string str;   // the row's text, a string-table key with the target in "{0}"
    int info = 0;      // the target (the file's number, rounded up)
    GameEventKind kind = GameEventKind::LevelPassed;
};

struct DailyTaskRoot {
    std::vector<DailyTaskDataItem> DailyTaskData;
};

namespace DailyTaskList {

inline constexpr const char* kClaimKey = "DailyTaskItem";  // + ID

// The rows of a data file; a row without a known count, a text or a number
// is logged and left out; a file that is no such record is logged and gives none.
DailyTaskRoot Parse(std::string_view text);
// How far the row is today.
int Progress(const engine::PrefStore& prefs, const DailyTaskDataItem& item);
// Whether row `id` was claimed on the tally's day.
bool Claimed(const engine::PrefStore& prefs, int id);
// Marks row `id` claimed today and tells the game a task was claimed.
void MarkClaimed(engine::PrefStore& prefs, int id);

}  // namespace DailyTaskList
