// The payoff tasks: each row advances from the game event its layout names
// (an event's amount counts), a claim for a watched video moves the row it
// was made for and opens the paid envelope, a finished row stays finished,
// and the rows reset once, whole, on a new server day.
#include <gtest/gtest.h>

#include <string>

#include "../TestAssets.h"
#include "../board/BoardScript.h"
#include "CashDayRun.h"
#include "bonus/DayTally.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/GameEvents.h"
#include "host/T.h"

namespace {

const std::string kPanel = std::string(CashDayRun::kBoard) + "ItemManger/Panel/";
// The host's word that a video was watched, with half a second for the game to act on it.
constexpr const char* kWatched = "host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 0.5\n";

struct PayoffRun : CashDayRun {
    using CashDayRun::CashDayRun;
    void Open() { OpenFromHub("Slot3/PayoffEntry"); }
    std::string Row(int row) { return kPanel + "Rows/" + std::to_string(row) + "/"; }
    std::string RowText(int row) { return Text(Row(row) + "Text"); }
    // The row's shown state: "Progress", "Claim" or "Done".
    std::string State(int row) {
        // The first part found showing names the state, so a row showing two at once would be
        // reported by the earlier one.
        for (const char* part : {"Progress", "Claim", "Done"}) {
            if (Shown(Row(row) + part)) return part;
        }
        return "none";
    }
    // The click comes first and gets a frame of its own, because the reward is credited to the row
    // whose claim is waiting for it.
    void Claim(int row) { Run("click " + Row(row) + "Claim\nframes 1\n" + kWatched); }
    int Tasks() { return DayTally::Count(driver.Game().Prefs(), GameEventKind::TaskClaimed); }
};

}  // namespace

TEST(PayoffTasks, EachRowAdvancesFromItsOwnEventsByTheirAmounts) {
    struct Case {
        const char* name;
        GameEvent event;
        int times;
        int row;
        const char* text;
        const char* state;
    };
    // The login case emits nothing, its count being 0: row 1 can be claimed from the start. The
    // piece cases add amounts, 3 times 7 making 21 and 2 times 25 making 50, and 80 is shown as 50
    // because the text stops at the target.
    const Case cases[] = {
        {"the day's login", {GameEventKind::PropUsed, 0}, 0, 1, "Log in today", "Claim"},
        {"pieces by their count", {GameEventKind::PiecesCleared, 7}, 3, 3, "Clear pieces 21/50", "Progress"},
        {"pieces reach the target", {GameEventKind::PiecesCleared, 25}, 2, 3, "Clear pieces 50/50", "Claim"},
        {"past the target shows the target", {GameEventKind::PiecesCleared, 80}, 1, 3, "Clear pieces 50/50", "Claim"},
        {"a level passed", {GameEventKind::LevelPassed, 1, 2}, 1, 2, "Pass levels 1/1", "Claim"},
        {"the longer ladder of levels", {GameEventKind::LevelPassed, 1, 2}, 4, 6, "Pass levels 4/10", "Progress"},
        {"videos watched", {GameEventKind::RewardedVideoWatched}, 1, 4, "Watch videos 1/1", "Claim"},
        {"props used", {GameEventKind::PropUsed}, 1, 5, "Use props 1/1", "Claim"},
        {"envelopes advance no row", {GameEventKind::EnvelopeCredited, 150}, 1, 2, "Pass levels 0/1", "Progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayoffRun run;
        // The events come before the panel is opened, so the rows must count without it on screen.
        for (int i = 0; i < c.times; ++i) GameEvents::Emit(c.event);
        run.Open();
        EXPECT_EQ(run.Dialog(), "ItemManger");
        EXPECT_EQ(run.RowText(c.row), c.text);
        EXPECT_EQ(run.State(c.row), c.state);
    }
}

TEST(PayoffTasks, TheBoardsClearedPiecesAdvanceTheirRowWhileThePanelIsHidden) {
    PayoffRun run;
    // The tap clears the group of three 1s, and both piece rows, with targets of 50 and 500, gain
    // 3 from it.
    run.Run(BoardLine({"0.........", "00111....."}) + "tap 2 9\nwait 2\n");
    run.Open();
    EXPECT_EQ(run.RowText(3), "Clear pieces 3/50");
    EXPECT_EQ(run.RowText(7), "Clear pieces 3/500");
}

TEST(PayoffTasks, AClaimMovesItsOwnRowToItsNextTargetAndPaysTheEnvelopeItShows) {
    PayoffRun run;
    GameEvents::Emit({GameEventKind::LevelPassed, 1, 2});
    // A second row is made claimable on purpose: if the reward went to the wrong row, row 5 would
    // move as well.
    GameEvents::Emit({GameEventKind::PropUsed});
    run.Open();
    ASSERT_EQ(run.State(2), "Claim");
    ASSERT_EQ(run.State(5), "Claim");
    const int before = EnvelopeBalance::Hundredths();
    run.Claim(2);
    EXPECT_EQ(run.Dialog(), "GiveHBDoubleView");
    EXPECT_GE(EnvelopeBalance::Hundredths(), before + 100) << "the envelope dialog paid as it opened";
    EXPECT_FLOAT_EQ(std::stof(run.Pref("playerYuE")), T::playerYuE) << "stored at once";
    EXPECT_EQ(run.CallsTo("envelopeCredit").size(), 1u);
    EXPECT_EQ(run.Tasks(), 1);
    EXPECT_EQ(run.Pref("2index"), "1");
    EXPECT_EQ(run.Pref("MeiRiTiXianHBNum"), "1");
    // The step to the next target keeps the progress: the one level passed now counts as 1 of 3,
    // so the row is no longer claimable.
    EXPECT_EQ(run.RowText(2), "Pass levels 1/3");
    EXPECT_EQ(run.State(2), "Progress");
    EXPECT_EQ(run.State(5), "Claim") << "the other claimable row is left as it was";
    EXPECT_EQ(run.Pref("5index"), "");
    EXPECT_EQ(run.Text(kPanel + "Claims"), "Envelopes claimed today: 1");
}

TEST(PayoffTasks, ASecondSuccessForOneClaimClaimsOnce) {
    PayoffRun run;
    GameEvents::Emit({GameEventKind::PropUsed});
    GameEvents::Emit({GameEventKind::PropUsed});
    GameEvents::Emit({GameEventKind::PropUsed});
    run.Open();
    // After the claim's own reward two more successes follow, one through ItemManger's callback
    // and one through OnReward. With no claim waiting, neither may move the row or pay.
    run.Run("click " + run.Row(5) + "Claim\nframes 1\n" + kWatched + "host ItemManger VideoCallback suss\nframes 2\n" +
            kWatched);
    EXPECT_EQ(run.Tasks(), 1);
    EXPECT_EQ(run.Pref("5index"), "1");
    EXPECT_EQ(run.CallsTo("envelopeCredit").size(), 1u);
}

TEST(PayoffTasks, AFinishedRowStaysFinishedAndOtherEventsNeverReopenIt) {
    PayoffRun run;
    // Five videos are enough for all three targets of this row, so it can be claimed three times
    // without further events in between.
    for (int i = 0; i < 5; ++i) GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    run.Open();
    for (int claim = 1; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        ASSERT_EQ(run.State(4), "Claim");
        run.Claim(4);
        // The paid envelope's dialog has taken the panel's place, so it is closed, after a wait,
        // and the panel opened again before the next claim.
        run.Run("wait 3.2\nclick GameRoot/Canvas/GiveHBDoubleView/Panel/CloseBtn\nwait 0.5\n");
        run.Open();
    }
    EXPECT_EQ(run.State(4), "Done");
    EXPECT_EQ(run.Pref("4HBType"), "2");
    EXPECT_EQ(nlohmann::json::parse(run.Pref("4")).value("isTask", false), true);
    // More of the very event this row counts, which is the likeliest thing to reopen it.
    for (int i = 0; i < 10; ++i) GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    run.Run("frames 2\n");
    EXPECT_EQ(run.State(4), "Done");
    run.CallsTo("playRewardedVideo");  // the claims' own
    run.Run("wait 4\nclick " + run.Row(4) + "Claim\nframes 1\n");
    // The calls made by the three claims were taken out of the record above, so any request found
    // here would come from this click.
    EXPECT_TRUE(run.CallsTo("playRewardedVideo").empty()) << "a finished row asks for nothing";
    EXPECT_EQ(run.Tasks(), 3);
}

// One whole reset on the first look of a new day: nothing of the old day's rows is kept, and a later start
// of the same day resets nothing more, whether or not a row has moved since.
TEST(PayoffTasks, TheRowsResetWholeOnceOnANewServerDay) {
    // Rows 1 and 2 are stored as finished, with nine claims made, so anything kept by mistake
    // shows up as a finished row or a count other than 0.
    const std::string yesterdays =
        "setpref 2index int 2\nsetpref 2HBType int 2\nsetpref 2 string {\"isTask\":true,\"currentTask\":5}\n"
        "setpref 1HBType int 2\nsetpref MeiRiTiXianHBNum int 9\n";
    struct Case {
        const char* name;
        std::string nowDay;
        const char* row1, *row2;
        const char* claims;
    };
    // 20261205 and the bare number 5 share their day of the month with today, 20270105. Both must
    // still reset, so the whole date has to be compared, and a value stored as another type counts
    // as another day.
    const Case cases[] = {
        {"yesterday's rows", "setpref NowDay string 20270104\n", "Claim", "Progress", "0"},
        {"the same day of another month", "setpref NowDay string 20261205\n", "Claim", "Progress", "0"},
        {"a day of the month from an old build", "setpref NowDay int 5\n", "Claim", "Progress", "0"},
        {"today's rows", "setpref NowDay string 20270105\n", "Done", "Done", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared by both runs of a case. The inner block ends the first game before the second
        // opens the same directory.
        TempDir data;
        {
            PayoffRun run(yesterdays + c.nowDay, data.Path().string());
            run.Open();
            EXPECT_EQ(run.State(1), c.row1);
            EXPECT_EQ(run.State(2), c.row2);
            EXPECT_EQ(run.Pref("MeiRiTiXianHBNum"), c.claims);
            EXPECT_EQ(run.Pref("NowDay"), CashDayRun::kToday);
            // After a reset row 1 is claimed, so that the later start has something to lose if it
            // were to reset again. Today's rows are already finished and are left alone.
            if (std::string(c.row1) == "Claim") run.Claim(1);
        }
        // A later start of the same day, with no progress since: the rows stay as the day left them.
        PayoffRun later({}, data.Path().string());
        later.Open();
        // Finished in all four cases, either by the claim above or from the stored rows.
        EXPECT_EQ(later.State(1), "Done");
        EXPECT_EQ(later.State(2), c.row2);
        // The count is 1 where a claim followed the reset and 9 where today's rows were kept; 0
        // would mean a second reset.
        EXPECT_NE(later.Pref("MeiRiTiXianHBNum"), "0");
    }
}
