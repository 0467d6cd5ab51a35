// What the player did on the current server day, counted from the game's
// events for the daily features (payoff rows, the daily task list, the super
// envelope): levels passed, pieces cleared, props used, rewarded videos
// watched, envelope hundredths credited and tasks claimed, and the days on
// which the player made a move. The counts are stored under the server day
// they belong to ("DayTally.Day"); the first answer of a later day starts
// them at 0 (an earlier day is no new day). The server is asked when the
// tally starts and after each passed level, never blocking a frame: what
// happens between midnight and the next answer counts for the day before.
#pragma once

#include <memory>
#include <string>

#include "host/GameEvents.h"

namespace engine {
class PrefStore;
}

class DayTally {
public:
    explicit DayTally(engine::PrefStore& prefs);
    DayTally(const DayTally&) = delete;
    DayTally& operator=(const DayTally&) = delete;

    // The day's count of `kind` (for envelopes, the hundredths credited).
    static int Count(const engine::PrefStore& prefs, GameEventKind kind);
    // The days, over all time, on which the player made a move.
    static int DaysPlayed(const engine::PrefStore& prefs);
    // The server day the counts belong to ("yyyy-MM-dd"), empty before the first answer.
    static std::string Day(const engine::PrefStore& prefs);
    // A server answer of `date`: a later day than the counts' starts them afresh.
    static void TakeServerDay(engine::PrefStore& prefs, const std::string& date);

private:
    void Hear(const GameEvent& event);
    void AskServerDay();

    engine::PrefStore& prefs_;
    GameEvents::Subscription subscription_;
    // Answers that come after the tally is gone find nothing.
    std::shared_ptr<DayTally*> self_ = std::make_shared<DayTally*>(this);
};
