/*
 * Checks that game events add up to counts per server day in the preference store, and that those
 * counts restart only when a later day is taken. Most tests build a tally on a temporary store,
 * emit events and read the counts back through static functions on that store. The tally is never
 * called directly: while it exists, emitted events are counted. The last test plays a real board
 * instead, so the moves themselves must send the events. The balance in T is shared between tests
 * and has to be reset after a credit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../TestAssets.h"
#include "../app/DriverFixture.h"
#include "../board/BoardScript.h"
#include "bonus/DayTally.h"
#include "engine/prefs/PrefStore.h"
#include "host/EnvelopeBalance.h"
#include "host/GameEvents.h"
#include "host/T.h"

namespace {

struct TallyFixture {
    TempDir dir;
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::Open(dir.Path() / "prefs.db");
    DayTally tally{*prefs};
    int Count(GameEventKind kind) const { return DayTally::Count(*prefs, kind); }
};

}  // namespace

TEST(GameEvents, AListenerHearsWhileItsSubscriptionIsHeld) {
    std::vector<int> heard;
    // The listener lives as long as the returned handle: after the reset the 7 goes unheard, so a
    // discarded handle would hear nothing.
    auto subscription = GameEvents::Listen([&](const GameEvent& event) { heard.push_back(event.amount); });
    GameEvents::Emit({GameEventKind::PiecesCleared, 4});
    subscription.reset();
    GameEvents::Emit({GameEventKind::PiecesCleared, 7});
    EXPECT_EQ(heard, std::vector<int>{4});
}

TEST(DayTally, CountsEachKindOfTheDay) {
    TallyFixture f;
    GameEvents::Emit({GameEventKind::PiecesCleared, 5});
    GameEvents::Emit({GameEventKind::PiecesCleared, 3});
    GameEvents::Emit({GameEventKind::LevelPassed, 1, 2});
    GameEvents::Emit({GameEventKind::PropUsed});
    GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    // Crediting sends its own event with the amount in hundredths, so the count grows by 150 and
    // not by 1. Events emitted without an amount count as 1.
    EnvelopeBalance::Credit(*f.prefs, 150);
    GameEvents::Emit({GameEventKind::TaskClaimed});
    EXPECT_EQ(f.Count(GameEventKind::PiecesCleared), 8);
    EXPECT_EQ(f.Count(GameEventKind::LevelPassed), 1);
    EXPECT_EQ(f.Count(GameEventKind::PropUsed), 1);
    EXPECT_EQ(f.Count(GameEventKind::RewardedVideoWatched), 2);
    EXPECT_EQ(f.Count(GameEventKind::EnvelopeCredited), 150);
    EXPECT_EQ(f.Count(GameEventKind::TaskClaimed), 1);
    T::ResetToInitial();
}

TEST(DayTally, OnlyALaterServerDayStartsTheCountsAfresh) {
    struct Case {
        const char* answer;
        int piecesAfter;
        const char* dayAfter;
    };
    // The counts belong to 2027-01-31 when each answer comes.
    for (const Case& c : {Case{"2027-01-31", 6, "2027-01-31"}, Case{"2027-01-30", 6, "2027-01-31"},
                          Case{"2026-12-31", 6, "2027-01-31"}, Case{"2027-02-01", 0, "2027-02-01"},
                          Case{"2028-01-01", 0, "2028-01-01"}}) {
        TallyFixture f;
        DayTally::TakeServerDay(*f.prefs, "2027-01-31");
        GameEvents::Emit({GameEventKind::PiecesCleared, 6});
        DayTally::TakeServerDay(*f.prefs, c.answer);
        EXPECT_EQ(f.Count(GameEventKind::PiecesCleared), c.piecesAfter) << c.answer;
        EXPECT_EQ(DayTally::Day(*f.prefs), c.dayAfter) << c.answer;
    }
}

TEST(DayTally, CountsEachDayWithAMoveOnce) {
    TallyFixture f;
    DayTally::TakeServerDay(*f.prefs, "2027-01-05");
    GameEvents::Emit({GameEventKind::PiecesCleared, 2});
    GameEvents::Emit({GameEventKind::PiecesCleared, 2});
    GameEvents::Emit({GameEventKind::PropUsed});
    EXPECT_EQ(DayTally::DaysPlayed(*f.prefs), 1);
    // The new day clears the day's counts but not the number of days played, which goes up with
    // the first pieces cleared on a day.
    DayTally::TakeServerDay(*f.prefs, "2027-01-06");
    EXPECT_EQ(DayTally::DaysPlayed(*f.prefs), 1);  // a day without a move is no day played
    GameEvents::Emit({GameEventKind::PiecesCleared, 3});
    EXPECT_EQ(DayTally::DaysPlayed(*f.prefs), 2);
}

TEST(DayTally, TheBoardsMovesAndPassesAreCounted) {
    DriverRun run(1, "script");
    // Tapping column 2 of row 9 clears the three 1s. The three 0s remain, and the second tap
    // clears them, which brings the count to 6 and empties the board.
    run.Run("wait 1\n" + BoardLine({"0.........", "00111....."}));
    run.Run("tap 2 9\nwait 2\n");
    engine::PrefStore& prefs = run.driver.Game().Prefs();
    EXPECT_EQ(DayTally::Count(prefs, GameEventKind::PiecesCleared), 3);
    StarGameMainView::Instance->Context()->score = 5000;  // the cleared board passes
    run.Run("tap 0 9\nwait 8\n");
    EXPECT_EQ(DayTally::Count(prefs, GameEventKind::PiecesCleared), 6);
    EXPECT_EQ(DayTally::Count(prefs, GameEventKind::LevelPassed), 1);
    EXPECT_EQ(run.One("state\n")["level"], 2);
}
