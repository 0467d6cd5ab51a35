// The daily task list: rows from its data file, progress from the day's
// counts, claims paid through the plain envelope dialog and kept apart from
// the novice rows' keys, a fresh list each server day, and the money after a
// claim and after a kill at any frame of its payment.
#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <string>

#include "../app/ScreenBox.h"
#include "BonusRun.h"
#include "bonus/DailyTaskList.h"
#include "bonus/DayTally.h"
#include "bonus/ProgressFill.h"
#include "bonus/taskItem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/GameEvents.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

const std::string kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kList = kBoard + "DailyTask/";
const std::string kRow = kList + "Main/Rows/taskItem_";
const std::string kEnvelope = "GameRoot/Canvas/GiveHBPanel/";

// Starts the run and lets the server's day come in, so no late first answer starts the counts afresh.
void StartDay(BonusRun& run, const std::string& before = {}) {
    // Both the wait and the answer are needed before a test emits events: a server day that
    // arrived later could reset counts already made. An ASSERT here leaves only this helper, not
    // the calling test.
    run.Run(before + "wait 2\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("frames 1\n");
    ASSERT_FALSE(DayTally::Day(run.driver.Game().Prefs()).empty());
}

void OpenList(BonusRun& run) {
    run.Run("click " + kBoard + "BonusHub/HubBtn\nwait 0.5\nclick " + kBoard +
            "BonusHub/BonusHubPanel/Main/Slots/Slot10/DailyTaskBtn\nwait 0.6\n");
}

void CloseList(BonusRun& run) { run.Run("click " + kList + "Main/Close\nwait 0.6\n"); }

// Returns -1 for a missing row, a value no fill has, so the comparison fails with a readable
// message instead of a crash.
float Fill(BonusRun& run, int row) {
    engine::Node* fill = run.At(kRow + std::to_string(row) + "/TaskFill/Fill");
    return fill ? fill->GetComponent<engine::Image>()->fillAmount : -1.0f;
}

}  // namespace

TEST(DailyTaskList, TheDataFileGivesTheRowsItCanFollowAndLeavesOutTheRest) {
    struct Case {
        const char* file;
        std::vector<int> targets;
    };
    // The second case mixes rows to keep with rows to drop. An info of 2.5 is read as 3 and an
    // info of 0 is kept, which gives {3, 0}. Dropped are the unknown name Lottery,
    // EnvelopeCredited although it is a game event, a row without str, and a target written as a
    // string. A wrong shape or text that isn't JSON gives an empty list rather than an error.
    for (const Case& c : {
             Case{R"({"DailyTaskData": [{"name": "LevelPassed", "str": "dailyTask.levels", "info": 3}]})", {3}},
             Case{R"({"DailyTaskData": [{"name": "PropUsed", "str": "dailyTask.props", "info": 2.5},
                                        {"name": "Lottery", "str": "x", "info": 1},
                                        {"name": "EnvelopeCredited", "str": "x", "info": 1},
                                        {"name": "PiecesCleared", "info": 1},
                                        {"name": "PiecesCleared", "str": "x", "info": "10"},
                                        {"name": "RewardedVideoWatched", "str": "dailyTask.videos", "info": 0}]})",
                  {3, 0}},
             Case{R"({"DailyTaskData": {}})", {}},
             Case{"[]", {}},
             Case{"not json", {}},
         }) {
        SCOPED_TRACE(c.file);
        std::vector<int> targets;
        for (const DailyTaskDataItem& item : DailyTaskList::Parse(c.file).DailyTaskData) targets.push_back(item.info);
        EXPECT_EQ(targets, c.targets);
    }
}

// A target of 0 asks for nothing: its bar is full, not a division by zero.
TEST(DailyTaskList, TheBarFillsTowardsItsTargetAndATargetOfZeroIsFull) {
    struct Case {
        int done, target;
        float fill;
    };
    // Progress beyond the target stays at a full bar: 12 of 10 gives 1.0, not 1.2. The zero target
    // is full with progress and without.
    for (const Case& c : {Case{0, 0, 1.0f}, Case{3, 0, 1.0f}, Case{0, 10, 0.0f}, Case{5, 10, 0.5f}, Case{12, 10, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.done) + "/" + std::to_string(c.target));
        EXPECT_FLOAT_EQ(ProgressFill(c.done, c.target), c.fill);
    }
    BonusRun run;
    StartDay(run);
    OpenList(run);
    auto* row = run.At(kRow + "0")->GetComponent<taskItem>();
    // The list's own first row has a target of 3, so the row is refreshed by hand to bring a zero
    // target to the real bar and button.
    row->RefreshItemValue("dailyTask.levels", 0, 0, 0);
    EXPECT_FLOAT_EQ(Fill(run, 0), 1.0f);
    EXPECT_EQ(run.Text(kRow + "0/Btn/Label"), "Claim");
}

TEST(DailyTask, ProgressComesFromTheDaysCountsEachTimeTheListShows) {
    BonusRun run;
    StartDay(run);
    OpenList(run);
    EXPECT_EQ(run.One("state\n")["dialog"], "DailyTask");
    EXPECT_EQ(run.Text(kRow + "1/TaskStr"), "Clear 150 pieces");
    EXPECT_EQ(run.Text(kRow + "1/FillNum"), "0/150");
    CloseList(run);
    // The events come while the list is closed, so the new numbers can only come from the stored
    // counts read on opening. The bar shows 60 / 150 = 0.4.
    GameEvents::Emit({GameEventKind::PiecesCleared, 60});
    // The first number is the amount that is counted, so this adds 1 to the passed levels, shown
    // as 1/3; the 2 isn't added.
    GameEvents::Emit({GameEventKind::LevelPassed, 1, 2});
    OpenList(run);
    EXPECT_EQ(run.Text(kRow + "1/FillNum"), "60/150");
    EXPECT_FLOAT_EQ(Fill(run, 1), 0.4f);
    EXPECT_EQ(run.Text(kRow + "0/FillNum"), "1/3");
    EXPECT_EQ(run.Text(kRow + "0/Btn/Label"), "In progress");
    run.Run("click " + kRow + "0/Btn\nwait 0.5\n");
    EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Finish the task first to claim its envelope");
    EXPECT_EQ(run.One("state\n")["dialog"], "DailyTask") << "no envelope for an unfinished task";
}

TEST(DailyTask, AClaimPaysThroughThePlainEnvelopeMarksOnlyItsOwnKeyAndTheNextDayStartsAfresh) {
    BonusRun run;
    StartDay(run, "setpref TaskItem00 int 1\nsetpref TaskItem01 int 1\n");  // the novice rows' claims
    engine::PrefStore& prefs = run.driver.Game().Prefs();
    const std::string day = DayTally::Day(prefs);
    // Three events of amount 1 reach the row's target of 3 exactly, which turns its label to
    // "Claim".
    for (int i = 0; i < 3; ++i) GameEvents::Emit({GameEventKind::LevelPassed, 1, 2 + i});
    OpenList(run);
    EXPECT_TRUE(run.Shown(kRow + "0/Btn")) << "a novice claim marks no daily row";
    EXPECT_EQ(run.Text(kRow + "0/Btn/Label"), "Claim");
    run.Run("click " + kRow + "0/Btn\nwait 0.5\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "GiveHBPanel");
    // Opening the envelope must leave the row unclaimed. If the key were written here, a game
    // killed before the payment would lose the envelope for that day.
    EXPECT_EQ(run.Pref("DailyTaskItem0"), "") << "marked with the payment, not before";
    run.Run("wait 3\nclick " + kEnvelope + "Panel/CloseBtn\nwait 0.6\n");
    EXPECT_GE(EnvelopeBalance::Hundredths(), 100);
    // The key holds the day of the claim rather than a flag. On the next day the stored value no
    // longer matches, so the row opens again without anything having to clear the key.
    EXPECT_EQ(run.Pref("DailyTaskItem0"), day);
    EXPECT_EQ(DayTally::Count(prefs, GameEventKind::TaskClaimed), 1);
    EXPECT_EQ(run.Pref("TaskItem00"), "1");
    EXPECT_EQ(run.Pref("TaskItem01"), "1");
    EXPECT_FALSE(run.Shown(kRow + "0/Btn"));
    EXPECT_TRUE(run.Shown(kRow + "0/FinishTask"));
    CloseList(run);

    // Counts restart only for a later day, so the date lies far beyond any day the run may have
    // begun with. Progress then reads 0/3 and the claimed row offers its button again.
    DayTally::TakeServerDay(prefs, "2999-01-01");
    OpenList(run);
    EXPECT_EQ(run.Text(kRow + "0/FillNum"), "0/3");
    EXPECT_TRUE(run.Shown(kRow + "0/Btn"));
    EXPECT_FALSE(run.Shown(kRow + "0/FinishTask"));
}

// The balance, its stored value and the desktop host app's envelope wallet
// agree after a claim, and after a kill at any frame around its payment; the
// row is claimed exactly when its envelope was paid.
TEST(DailyTask, TheMoneyOfAClaimAgreesWithTheHostAfterAKillAtAnyFrame) {
    // Stops with the envelope shown and its button ready but not pressed, so the caller decides on
    // which side of the payment the kill falls.
    const auto start = [](BonusRun& run) {
        StartDay(run);
        for (int i = 0; i < 3; ++i) GameEvents::Emit({GameEventKind::LevelPassed, 1, 2 + i});
        OpenList(run);
        run.Run("click " + kRow + "0/Btn\nwait 3.5\n");
    };
    {
        BonusRun run;
        start(run);
        run.Run("click " + kEnvelope + "Panel/CloseBtn\nframes 1\n");
        const int paid = EnvelopeBalance::Hundredths();
        EXPECT_GE(paid, 100);
        EXPECT_EQ(std::lround(run.driver.Game().Prefs().GetFloat("playerYuE") * 100), paid);
        EXPECT_EQ(run.driver.Game().Desktop()->Account().EnvelopeWallet(), paid);
    }
    // At -1 the button is never pressed, at 0 the kill follows the press directly, and from 1 on
    // that many more frames run first.
    for (int frames = -1; frames <= 3; ++frames) {
        SCOPED_TRACE("killed " + std::to_string(frames) + " frames after the press");
        // Made outside the death test, in the parent process, so the directory outlives the killed
        // child and the second run can open what the child left there.
        TempDir data;
        const auto options = [&](Options& o) { o.dataDir = data.Path().string(); };
        // The block runs in a child process. SIGKILL can't be caught and runs no destructors, so
        // nothing is saved on the way out and only what was already written counts.
        EXPECT_EXIT(
            {
                BonusRun run(1, options);
                start(run);
                if (frames >= 0) run.Run("click " + kEnvelope + "Panel/CloseBtn\n");
                if (frames > 0) run.Run("frames " + std::to_string(frames) + "\n");
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        // The relaunch reads the same directory, and StartDay lets it settle first. The three
        // values are compared after that, so they must agree in the restarted game, not
        // necessarily in the files at the moment of the kill.
        BonusRun again(2, options);
        StartDay(again);
        const int balance = EnvelopeBalance::Hundredths();
        EXPECT_EQ(std::lround(again.driver.Game().Prefs().GetFloat("playerYuE") * 100), balance);
        EXPECT_EQ(again.driver.Game().Desktop()->Account().EnvelopeWallet(), balance);
        // Holds both ways: without a press the balance must be 0, and with one it must be above 0
        // even when no further frame ran.
        EXPECT_EQ(frames >= 0, balance > 0) << "the press pays within its frame";
        const bool claimed = DailyTaskList::Claimed(again.driver.Game().Prefs(), 0);
        EXPECT_EQ(claimed, balance > 0) << "claimed exactly when paid";
    }
}

TEST(DailyTask, TheRowsAndTheDaysRunRightToLeftInArabic) {
    for (const char* locale : {"en_US", "ar_EG"}) {
        SCOPED_TRACE(locale);
        const bool arabic = std::string(locale) == "ar_EG";
        BonusRun run(1, [locale](Options& o) { o.locale = locale; });
        run.Run("wait 2\n");
        // The name of the board's view depends on the language, so it is read from the state;
        // kBoard fits the English view only.
        const std::string board = "GameRoot/Canvas/" + run.One("state\n")["view"].get<std::string>() + "/";
        run.Run("click " + board + "BonusHub/HubBtn\nwait 0.5\nclick " + board +
                "BonusHub/BonusHubPanel/Main/Slots/Slot10/DailyTaskBtn\nwait 0.6\n");
        const std::string list = board + "DailyTask/Main/";
        const float text = OnScreen(*run.At(list + "Rows/taskItem_0/TaskStr")).left;
        const float button = OnScreen(*run.At(list + "Rows/taskItem_0/Btn")).left;
        // One check serves both directions: in English the button's left edge must not be left of
        // the text's, and in Arabic it must be. The days below are compared in the same way.
        EXPECT_EQ(button < text, arabic) << "the claim button stands after the text";
        const float first = OnScreen(*run.At(list + "Days/day_1")).left;
        const float last = OnScreen(*run.At(list + "Days/day_7")).left;
        EXPECT_EQ(last < first, arabic) << "day 1 comes first";
    }
}
