// One payoff task row: the game event that advances it, named in the layout
// ("login", "levels", "pieces", "videos", "props"), and its ladder of
// targets. Its progress is the day's count of that event (DayTally: a cleared
// group adds its pieces), so a row advances while no panel shows; a reached
// target is claimed, which moves this row, and only it, to its next target,
// and the claim of the last one finishes the row for the day. The row's
// place on the ladder is stored under its name + "index", its state under
// its name + "HBType" (0 in progress, 1 claimable, 2 finished) and its record
// ("isTask", "currentTask", "isfinsh") under its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PrefStore;
}

enum class PayoffEvent { DailyLogin, LevelsPassed, PiecesCleared, VideosWatched, PropsUsed };

// The event of a layout's name; nullopt for a name it does not know.
std::optional<PayoffEvent> PayoffEventNamed(std::string_view name);

class PayoffRow {
public:
    enum class State { InProgress = 0, Claimable = 1, Finished = 2 };

    PayoffRow(std::string name, PayoffEvent event, std::vector<int> targets);

    const std::string& Name() const { return name_; }
    PayoffEvent Event() const { return event_; }
    // The day's count of the row's event (daily login: 1 once the day is known).
    int Progress(const engine::PrefStore& prefs) const;
    // The target the row works towards now (the last one once finished).
    int Target(engine::PrefStore& prefs) const;
    State StateIn(engine::PrefStore& prefs) const;
    // Claims the reached target: the next target, or the row finished. False, nothing stored, unless claimable.
    bool Claim(engine::PrefStore& prefs) const;
    // The keys the row stores, for the day's reset.
    std::vector<std::string> Keys() const;

private:
    int Index(engine::PrefStore& prefs) const;
    void StoreRecord(engine::PrefStore& prefs, bool finished) const;

    std::string name_;
    PayoffEvent event_;
    std::vector<int> targets_;
};
