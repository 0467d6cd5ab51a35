// The super envelope's chain over the store alone: its thresholds, the days
// played since task A's confirmation, the videos of task C, the new day's
// resets and the hint that agrees with the task.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bonus/DayTally.h"
#include "bonus/SuperHBChain.h"
#include "bonus/SuperHBTracker.h"
#include "engine/prefs/PrefStore.h"
#include "host/GameEvents.h"
#include "host/HostCallbacks.h"
#include "host/PrefKeys.h"

namespace {

struct Chain {
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::OpenInMemory();

    explicit Chain(const char* day = "2027-01-05") { DayTally::TakeServerDay(*prefs, day); }
    SuperHBChain Judged() {
        SuperHBChain chain(*prefs);
        chain.JudgeTask();
        return chain;
    }
    void Pieces(int count) { prefs->SetInt(PrefKey::JudgeDeleteStar, count); }
    void DaysPlayed(int days) { prefs->SetInt("DayTally.DaysPlayed", days); }
    void Confirm() { SuperHBChain(*prefs).Confirm(); }
    void Videos(int count) {
        for (int i = 0; i < count; ++i) SuperHBChain(*prefs).AddadClikCount();
    }
    // A confirmed on a first day of play, B on the third.
    void UpToC() {
        Pieces(101);
        DaysPlayed(1);
        prefs->SetInt("DayTally.PiecesCleared", 1);
        Confirm();
        DaysPlayed(3);
        Confirm();
    }
};

}  // namespace

TEST(SuperHBChain, TaskANeedsMoreThan100PiecesAndTheHintAgreesWithIt) {
    struct Case {
        int pieces;
        bool complete;
        SuperHBChain::Hint hint;
    };
    const Case cases[] = {
        {0, false, {"superHB.hintA", 101}},
        {99, false, {"superHB.hintA", 2}},
        {100, false, {"superHB.hintA", 1}},  // never "0 more" while the task is open
        {101, true, {"superHB.hintClaim", 0}},
        {150, true, {"superHB.hintClaim", 0}},
    };
    for (const Case& c : cases) {
        Chain f;
        f.Pieces(c.pieces);
        const SuperHBChain chain = f.Judged();
        EXPECT_EQ(chain.taskAIsCom, c.complete) << c.pieces;
        const SuperHBChain::Hint hint = chain.NextStep();
        EXPECT_EQ(hint.key, c.hint.key) << c.pieces;
        EXPECT_EQ(hint.count, c.hint.count) << c.pieces;
    }
}

TEST(SuperHBChain, TaskBCountsTheDaysPlayedFromTheDayAWasConfirmed) {
    struct Case {
        int playedBefore;   // days played when A is confirmed
        bool playedToday;   // a move on the day of the confirmation
        int playedAfter;    // days played when the panel is read
        int days;
        bool complete;
    };
    const Case cases[] = {
        {5, true, 5, 1, false},   // the day of the confirmation counts when played
        {5, false, 5, 0, false},  // and not when it was not
        {5, true, 7, 3, true},
        {5, false, 7, 2, false},
        {1, true, 3, 3, true},
    };
    for (const Case& c : cases) {
        Chain f;
        f.Pieces(101);
        f.DaysPlayed(c.playedBefore);
        // no tally runs here: the day's count is written as the tally keeps it
        f.prefs->SetInt("DayTally.PiecesCleared", c.playedToday ? 1 : 0);
        f.Confirm();
        f.DaysPlayed(c.playedAfter);
        const SuperHBChain chain = f.Judged();
        EXPECT_EQ(chain.days, c.days) << c.playedBefore << "→" << c.playedAfter;
        EXPECT_EQ(chain.taskBIsCom, c.complete) << c.playedBefore << "→" << c.playedAfter;
        if (!c.complete) {
            EXPECT_EQ(chain.NextStep().count, SuperHBChain::kDays - c.days);
        }
    }
}

TEST(SuperHBChain, TaskCNeedsElevenVideosCountedOnlyOnceBIsComplete) {
    Chain f;
    f.Pieces(101);
    f.Videos(3);  // before A is confirmed: not counted
    EXPECT_EQ(f.Judged().adClikCount, 0);
    f.UpToC();
    struct Case {
        int more;
        int count;
        bool complete;
    };
    for (const Case c : {Case{10, 10, false}, Case{1, 11, true}, Case{5, 11, true}}) {
        f.Videos(c.more);
        const SuperHBChain chain = f.Judged();
        EXPECT_EQ(chain.adClikCount, c.count);
        EXPECT_EQ(chain.taskCIsCom, c.complete) << c.count;
        if (!c.complete) {
            EXPECT_EQ(chain.NextStep().count, 1) << "one more video at 10";
        }
    }
}

TEST(SuperHBChain, TheTrackerCountsEveryWatchedVideoAndTheHostConfirms) {
    HostCallbacks callbacks;
    HostCallbacks::SetInstance(&callbacks);
    {
        Chain f;
        SuperHBTracker tracker(*f.prefs);
        f.UpToC();
        for (int i = 0; i < SuperHBChain::kVideos; ++i) GameEvents::Emit({GameEventKind::RewardedVideoWatched});
        GameEvents::Emit({GameEventKind::PiecesCleared, 20});  // another kind counts nothing
        SuperHBChain chain = f.Judged();
        EXPECT_EQ(chain.adClikCount, SuperHBChain::kVideos);
        EXPECT_TRUE(chain.taskCIsCom);
        EXPECT_FALSE(chain.hasSendC);
        callbacks.Post(SuperHBTracker::kObjectName, "TaskCallBack", {"somethingElse"});
        callbacks.DeliverPending();
        EXPECT_FALSE(f.Judged().hasSendC) << "only \"onTaskCompleted\" confirms";
        callbacks.Post(SuperHBTracker::kObjectName, "TaskCallBack", {SuperHBTracker::kTaskCompleted});
        callbacks.DeliverPending();
        EXPECT_TRUE(f.Judged().Done());
    }
    HostCallbacks::SetInstance(nullptr);
}

TEST(SuperHBChain, ANewServerDayUnconfirmsCAndFromTheFourthDayStartsItsVideosAgain) {
    struct Case {
        int playedOnNewDay;  // days played once the new day is read
        int videosAfter;
    };
    for (const Case c : {Case{3, SuperHBChain::kVideos}, Case{4, 0}}) {
        Chain f;
        f.UpToC();
        f.Videos(SuperHBChain::kVideos);
        f.Confirm();
        SuperHBChain done = f.Judged();
        ASSERT_TRUE(done.Done());
        done.MarkPaid();
        EXPECT_TRUE(f.Judged().PaidToday());
        EXPECT_TRUE(f.Judged().NextStep().key.empty()) << "nothing left today: the hint hides";
        f.DaysPlayed(c.playedOnNewDay);
        DayTally::TakeServerDay(*f.prefs, "2027-01-06");
        const SuperHBChain next = f.Judged();
        EXPECT_FALSE(next.hasSendC);
        EXPECT_FALSE(next.PaidToday()) << "a new day's envelope is due";
        EXPECT_EQ(next.adClikCount, c.videosAfter) << c.playedOnNewDay;
        EXPECT_EQ(f.prefs->GetInt("TimeDay"), 20270106) << "a whole date";
    }
}

TEST(SuperHBChain, WithoutTheServerDayNothingIsCountedOrPaid) {
    Chain f("");
    f.prefs->SetString("DayTally.Day", "");
    f.Pieces(101);
    f.DaysPlayed(4);
    f.Confirm();
    const SuperHBChain chain = f.Judged();
    EXPECT_TRUE(chain.hasSendA);
    EXPECT_EQ(chain.Today(), 0);
    EXPECT_FALSE(chain.PaidToday());
    EXPECT_EQ(f.prefs->GetInt("TimeDay"), 0);
}
