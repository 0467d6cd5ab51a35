// The daily dividend: the tiers around 90 and 99 in whole hundredths, the
// free run of a server day and the three bought runs, the run that resumes
// on the same day, and the panel, which offers no run where a run adds nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../TestAssets.h"
#include "CashDayRun.h"
#include "bonus/DividendClock.h"
#include "bonus/DividendRun.h"
#include "engine/prefs/PrefStore.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"

namespace {

// Members are built top to bottom and destroyed in reverse, so the run, which is given a reference
// to the store, goes before the store, and the store before the directory that holds its file.
// Keep this order.
struct RunFixture {
    TempDir dir;
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::Open(dir.Path() / "prefs.db");
    DividendRun run{*prefs};

    // The reset comes first so that no balance from an earlier test leaks in through the static T.
    // The balance is then set both in memory and in the store, and the accrual is written before
    // NewDay. The accrual cases below rely on NewDay starting the 300 seconds without clearing
    // that stored remainder.
    RunFixture(int balance, int accrual) {
        T::ResetToInitial();
        T::playerYuE = static_cast<float>(balance / 100.0);
        prefs->SetFloat("playerYuE", T::playerYuE);
        prefs->SetInt("FenHongAccrual", accrual);
        run.NewDay();
    }
    ~RunFixture() { T::ResetToInitial(); }
    // Feeds one whole second per tick, so the expected accruals are exact integers and no fraction
    // of a second is left over.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) run.Tick(1.0f);
    }
};

const std::string kPanel = std::string(CashDayRun::kBoard) + "FenHong/MeiRiFenHongView/Panel/";
// A reward answer of "-2,0" counts as a watched video, while TheTipsSayWhatHappened uses "-2,-1"
// for one closed early. The wait gives the answer time to take effect before the next script line.
constexpr const char* kWatched = "host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 0.5\n";

struct DividendRunOnBoard : CashDayRun {
    using CashDayRun::CashDayRun;
    // Dereferences the clock's instance and its run unchecked, so it may be called only once the
    // game has made its board.
    DividendRun& Dividend() { return *DividendClock::Instance->Run(); }
    void Open() { OpenFromHub("Slot2/FenHongEntry"); }
};

}  // namespace

TEST(DailyDividend, TheTierOfABalance) {
    struct Case {
        int balance, tier;
    };
    // Each limit is tested from both sides: 8999 is still tier 0 and 9000 is tier 1, 9899 is still
    // tier 1 and 9900 is tier 2. Integers keep a balance such as 89.99 from slipping over a limit
    // through float rounding.
    for (const Case& c : {Case{0, 0}, Case{8999, 0}, Case{9000, 1}, Case{9899, 1}, Case{9900, 2}, Case{12000, 2}}) {
        EXPECT_EQ(DividendRun::Tier(c.balance), c.tier) << c.balance;
    }
}

// 0.003 a second below 90, 0.0008 from 90, nothing from 99: earned in ten-thousandths, credited in hundredths.
TEST(DailyDividend, EachSecondAddsTheStepOfTheBalancesTier) {
    struct Case {
        const char* name;
        int balance, accrual, seconds;
        int balanceAfter, accrualAfter;
    };
    // A hundredth is credited for each 100 of accrual, and the rest is carried. From 8999 the step
    // is 30: three seconds give 90, so nothing is paid yet, and the fourth gives 120, which pays
    // one hundredth and leaves 20. The balance is now 9000 and the step 8, so ten more seconds
    // make 20 + 80 = 100, hence 9001 with accrual 0 after 14 seconds. The tier is therefore looked
    // up again every second, not once a run.
    const Case cases[] = {
        {"a whole run from nothing", 0, 0, 300, 90, 0},
        {"89.99, three seconds", 8999, 0, 3, 8999, 90},
        {"89.99 crosses 90 on the fourth", 8999, 0, 4, 9000, 20},
        {"then 0.0008 a second", 8999, 0, 14, 9001, 0},
        {"98.98 to 98.99", 9898, 96, 1, 9899, 4},
        {"98.99 reaches 99", 9899, 96, 1, 9900, 4},
        {"and stops there", 9899, 96, 300, 9900, 4},
        {"from 99 nothing", 9900, 50, 300, 9900, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture f(c.balance, c.accrual);
        f.Seconds(c.seconds);
        EXPECT_EQ(EnvelopeBalance::Hundredths(), c.balanceAfter);
        // The stored float can't hold most hundredths exactly, so it is scaled and rounded before
        // the comparison; truncating could come out one too low.
        EXPECT_EQ(std::lround(f.prefs->GetFloat("playerYuE") * 100), c.balanceAfter) << "stored at once";
        EXPECT_EQ(f.prefs->GetInt("FenHongAccrual"), c.accrualAfter);
        EXPECT_EQ(f.run.SecondsLeft(), 300 - c.seconds) << "the timer counts down at 99 too";
        EXPECT_FLOAT_EQ(f.prefs->GetFloat("ShengYuTime"), static_cast<float>(300 - c.seconds));
    }
}

TEST(DailyDividend, ADayHasOneFreeRunAndThreeBoughtOnesOneAfterTheOther) {
    RunFixture f(1000, 0);
    EXPECT_FALSE(f.run.CanBuy()) << "the free run counts";
    EXPECT_FALSE(f.run.BuyRun());
    // Each pass first plays out the run that still counts, since a run can be bought only after
    // the one before has ended. The stored OnClickTime counts bought runs only, so it reads 1
    // after the first purchase although two runs have begun.
    for (int bought = 1; bought <= 3; ++bought) {
        f.Seconds(300);
        ASSERT_TRUE(f.run.CanBuy()) << bought;
        EXPECT_TRUE(f.run.BuyRun());
        EXPECT_FALSE(f.run.BuyRun()) << "a second success while the run counts adds no second run";
        EXPECT_EQ(f.run.SecondsLeft(), 300);
        EXPECT_EQ(f.prefs->GetInt("OnClickTime"), bought);
    }
    f.Seconds(300);
    EXPECT_FALSE(f.run.CanBuy()) << "the fourth video run of a day";
    EXPECT_FALSE(f.run.BuyRun());
    // Each run pays 300 × 30 = 9000 ten-thousandths, or 90 hundredths. The balance goes from 1000
    // to 1360 and stays far below 9000, so the step is the same in all four runs.
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 1000 + 4 * 90);
}

TEST(DailyDividend, NoRunIsSoldFrom99) {
    RunFixture f(9000, 0);
    // In this tier 300 × 8 = 2400 ten-thousandths, which is 24 hundredths on top of 9000.
    f.Seconds(300);
    ASSERT_EQ(EnvelopeBalance::Hundredths(), 9024);
    EXPECT_TRUE(f.run.CanBuy()) << "a run below 99 still adds";
    // Only the balance in memory is raised; the store still holds 90.24. The run is over and none
    // has been bought, so the refusal can come only from the live balance.
    T::playerYuE = 99.0f;
    EXPECT_FALSE(f.run.CanBuy());
    EXPECT_FALSE(f.run.BuyRun());
}

TEST(DailyDividend, TheSameDayResumesTheStoredRunAndADamagedOneReadsAsOver) {
    struct Case {
        float stored;
        int runs;
        int secondsAfter, runsAfter;
    };
    // The stored seconds and the stored count are checked apart. A negative time or one above a
    // run's 300 seconds reads as 0, so damaged data can't grant a longer run. A count of 3 or less
    // is kept even beside a damaged time, while the impossible 7 reads as 0.
    for (const Case& c : {Case{120.0f, 2, 120, 2}, Case{0.0f, 3, 0, 3}, Case{-4.0f, 1, 0, 1}, Case{9000.0f, 7, 0, 0}}) {
        SCOPED_TRACE(c.stored);
        TempDir dir;
        auto prefs = engine::PrefStore::Open(dir.Path() / "prefs.db");
        prefs->SetFloat("ShengYuTime", c.stored);
        prefs->SetInt("OnClickTime", c.runs);
        DividendRun run(*prefs);
        run.Resume();
        EXPECT_EQ(run.SecondsLeft(), c.secondsAfter);
        EXPECT_EQ(run.VideoRunsUsed(), c.runsAfter);
    }
}

TEST(DailyDividend, TheServerDayStartsAFreshRunOrResumesTheStoredOne) {
    struct Case {
        const char* name;
        std::string prefs;
        int seconds, runs;
    };
    // The cases differ in the stored day: 2027-01-04 is a day behind the server's and brings a
    // full 300 seconds with no run used, while 2027-01-05 matches it and keeps the 120 seconds and
    // two runs. The third case leaves out playerYuE, and its stored 120 seconds are then not
    // resumed.
    const std::string stored = "setpref ShengYuTime float 120\nsetpref OnClickTime int 2\nsetpref playerYuE float 5\n";
    const Case cases[] = {
        {"a new day", stored + "setpref ServerTimeNow string 2027-01-04\n", 300, 0},
        {"the same day", stored + "setpref ServerTimeNow string 2027-01-05\n", 120, 2},
        {"before the first envelope", "setpref ShengYuTime float 120\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DividendRunOnBoard run(c.prefs);
        const bool begun = c.seconds > 0;
        EXPECT_EQ(run.Dividend().Started(), begun);
        EXPECT_EQ(run.Dividend().SecondsLeft(), c.seconds);
        EXPECT_EQ(run.Dividend().VideoRunsUsed(), c.runs);
        run.Open();
        EXPECT_EQ(run.Dialog(), "MeiRiFenHongView");
        EXPECT_EQ(run.Shown(kPanel + "NotBegun"), !begun);
        EXPECT_EQ(run.Shown(kPanel + "Seconds"), begun);
        const int before = EnvelopeBalance::Hundredths();
        // Ten seconds in the lowest tier earn about 300 ten-thousandths, or three hundredths,
        // enough to show in the whole-number balance.
        run.Run("wait 10\n");
        EXPECT_EQ(EnvelopeBalance::Hundredths() > before, begun) << "only a begun dividend pays";
    }
}

TEST(DailyDividend, ThePanelOffersARunOnlyWhereItAddsAndSaysWhyNot) {
    struct Case {
        const char* name;
        const char* balance;
        const char* runs;
        bool add, usedUp, full;
    };
    const Case cases[] = {
        {"below 99, runs left", "50", "0", true, false, false},
        {"below 99, all three used", "50", "3", false, true, false},
        {"at 99", "99", "0", false, false, true},
        {"above 99", "99.5", "1", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored day equals the server's, so the 0 seconds left are resumed rather than
        // replaced by a fresh run. With no run counting, the panel has to choose between its
        // button and one of the two reasons.
        DividendRunOnBoard run(std::string("setpref ServerTimeNow string 2027-01-05\nsetpref ShengYuTime float 0\n") +
                               "setpref OnClickTime int " + c.runs + "\nsetpref playerYuE float " + c.balance + "\n");
        run.Open();
        EXPECT_EQ(run.Shown(kPanel + "AddBtn"), c.add);
        EXPECT_EQ(run.Shown(kPanel + "UsedUp"), c.usedUp);
        EXPECT_EQ(run.Shown(kPanel + "Full"), c.full);
        EXPECT_FALSE(run.Shown(kPanel + "Seconds"));
        // The press is sent even where the button is hidden; such a press must reach no video
        // request.
        run.Run("click " + kPanel + "AddBtn\nframes 1\n");
        EXPECT_EQ(run.CallsTo("playRewardedVideo").size(), c.add ? 1u : 0u);
    }
}

TEST(DailyDividend, AWatchedVideoBuysOneRunHoweverOftenItsSuccessComes) {
    DividendRunOnBoard run("setpref ServerTimeNow string 2027-01-05\nsetpref ShengYuTime float 0\nsetpref playerYuE float 5\n");
    run.Open();
    // A second press after the 3 s lock, while the first video is still unanswered: two requests.
    run.Run("click " + kPanel + "AddBtn\nwait 3.5\nclick " + kPanel + "AddBtn\nframes 1\n");
    ASSERT_EQ(run.CallsTo("playRewardedVideo").size(), 2u);
    // Success comes three times: as a reward, by the view's own name, and as a reward again. The
    // first starts a run, and the other two find it still counting, so BuyRun turns them down. The
    // waits take about a second of the 300, which the lower limit of 298 allows for.
    run.Run(std::string(kWatched) + "host MeiRiFenHongView VideoCallback suss\nframes 2\n" + kWatched);
    EXPECT_EQ(run.Dividend().VideoRunsUsed(), 1);
    EXPECT_EQ(run.Pref("OnClickTime"), "1");
    EXPECT_GE(run.Dividend().SecondsLeft(), 298);
    EXPECT_TRUE(run.Shown(kPanel + "Seconds"));
    EXPECT_FALSE(run.Shown(kPanel + "AddBtn"));
}

TEST(DailyDividend, TheTipsSayWhatHappened) {
    struct Case {
        const char* name;
        std::string before, after;
        std::string tip;
    };
    const Case cases[] = {
        {"no video ready", "answer isRewardAdReady false\n", "frames 2\n", "The ad has not loaded yet"},
        {"closed early", "", "host AndroidCallBack OnReward [\"-2,-1\",\"\"]\nframes 2\n", "Failed to claim the reward"},
        {"no video after all", "", "host AndroidCallBack NoAdCallback\nframes 2\n", "Failed to load the ad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DividendRunOnBoard run("setpref ServerTimeNow string 2027-01-05\nsetpref ShengYuTime float 0\nsetpref playerYuE float 5\n");
        run.Open();
        // The first part of the script sets the host's answer before the press, the second plays
        // its callback after it. In every case the count of used runs must stay at 0.
        run.Run(c.before + "click " + kPanel + "AddBtn\nframes 1\n" + c.after);
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), c.tip);
        EXPECT_EQ(run.Dividend().VideoRunsUsed(), 0);
    }
}

TEST(DailyDividend, APressInsideTheLockSaysToWaitAndAsksNothing) {
    DividendRunOnBoard run("setpref ServerTimeNow string 2027-01-05\nsetpref ShengYuTime float 0\nsetpref playerYuE float 5\n");
    run.Open();
    // The first press does ask for a video; "calls" takes that request out of the log, so the
    // check below sees the second press alone. That one comes about a second later, well inside
    // the 3 s lock.
    run.Run("click " + kPanel + "AddBtn\nframes 1\ncalls\nwait 1\nclick " + kPanel + "AddBtn\nframes 1\n");
    EXPECT_TRUE(run.CallsTo("playRewardedVideo").empty());
    EXPECT_EQ(run.Text(std::string(CashDayRun::kBoard) + "FenHong/MeiRiFenHongView/Adtip/Text"),
              "Please wait a moment, then try again");
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "") << "not that no ad is ready";
}
