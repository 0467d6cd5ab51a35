// The super envelope on a running game with the desktop host app: the
// panel's task line and progress at the thresholds, the confirm button, the
// entry's hint, and the done chain's envelope: paid once a server day
// through the plain envelope dialog, what the balance, the store and the
// host's wallet gained, also when the game is killed while it pays.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "BonusRun.h"
#include "bonus/SuperHB.h"
#include "bonus/SuperHBChain.h"
#include "bonus/SuperHBPanel.h"
#include "engine/ui/Image.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/GameEvents.h"

namespace {

const std::string kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kPanel = kBoard + "SuperHBPanel/Panel/";
const std::string kHub = kBoard + "BonusHub/";
const std::string kEntry = kHub + "BonusHubPanel/Main/Slots/Slot6/SuperHB/";
const std::string kEnvelope = "GameRoot/Canvas/GiveHBPanel/Panel/";

// The literal is seconds and the factor turns it into microseconds, a product too large for 32
// bits, hence the LL. The date has to stay in step with the 20270105 that DoneChain writes as
// TimeDay and that the tests expect in SuperHBPaidDay.
void At2027January5(Options& o) { o.localTime = 1799150400LL * 1000000; /* 2027-01-05T12:00:00 */ }

// Every task up to C confirmed, C's videos watched and confirmed: the chain is done.
std::string DoneChain() {
    // The values sit at or past each task's threshold: 300 pieces where A needs 101, 3 days
    // counted from 0 for B, 11 videos for C. TimeDay names the run's own server day, because a day
    // that differs would count as new and take back C's confirmation.
    return "setpref JudgeDeleteStar int 300\nsetpref HasSendA string true\nsetpref HasSendB string true\n"
           "setpref DayCountFrom int 0\nsetpref DayTally.DaysPlayed int 3\nsetpref AdCount int 11\n"
           "setpref HasSendC string true\nsetpref TimeDay int 20270105\n";
}

// A game at the fixed date with its store prepared before the first wait. The prefs are script
// lines put in front of "wait 1", so a non-empty string has to end in a newline. An empty dataDir
// leaves the option as the base run sets it; a given one lets a second game carry on from the
// first one's files.
struct SuperRun : BonusRun {
    explicit SuperRun(const std::string& prefs = {}, const std::string& dataDir = {})
        : BonusRun(1, [dataDir](Options& o) {
              At2027January5(o);
              if (!dataDir.empty()) o.dataDir = dataDir;
          }) {
        Run(prefs + "wait 1\n");
        FramesUntilAnswered(*this);  // the day tally's server day
        Run("frames 1\n");
    }
    // The hub, then the super envelope's entry in it.
    void OpenHub() { Run("click " + kHub + "HubBtn\nwait 0.5\n"); }
    // The entry sits inside the hub, so the hub has to be opened first. Where this ends depends on
    // the chain: a done chain whose envelope is still due lands on GiveHBPanel, otherwise the
    // super envelope's own panel shows.
    void Open() {
        OpenHub();
        Run("click " + kEntry + "Button\nwait 0.5\n");
    }
    void Confirm() { Run("click " + kPanel + "TXBtn\nwait 0.1\n"); }
    std::string Task() { return Text(kPanel + "TaskTxt"); }
    std::string Count() { return Text(kPanel + "Progress/Count"); }
    float Fill() { return At(kPanel + "Progress/Fill")->GetComponent<engine::Image>()->fillAmount; }
    std::string Tip() { return AndroidCallBack::Instance->ShownTip(); }
};

}  // namespace

TEST(SuperEnvelope, TaskAOpensAt100PiecesAndCompletesAt101) {
    struct Case {
        int pieces;
        const char* count;
        const char* tip;    // after the confirm button
        const char* after;  // the task line after it
    };
    // The counter runs one behind the pieces, since the task needs more than 100: 100 pieces read
    // "99/100" and are refused, 101 read "100/100" and are accepted without a tip.
    const Case cases[] = {
        {100, "99/100", "Task not completed", "Clear 100 pieces"},
        {101, "100/100", "", "Log in and play on 3 days"},
    };
    for (const Case& c : cases) {
        SuperRun run("setpref JudgeDeleteStar int " + std::to_string(c.pieces) + "\n");
        run.Open();
        EXPECT_EQ(run.Task(), "Clear 100 pieces");
        EXPECT_EQ(run.Count(), c.count) << c.pieces;
        run.Confirm();
        EXPECT_EQ(run.Tip(), c.tip) << c.pieces;
        EXPECT_EQ(run.Task(), c.after) << c.pieces;
    }
}

TEST(SuperEnvelope, TheEntrysHintAndTheTaskAgree) {
    struct Case {
        const char* prefs;
        const char* hint;  // empty: hidden
    };
    // The hint is what is still missing up to the threshold: 101 - 100 = 1 piece, 3 - 1 = 2 days,
    // 11 - 10 = 1 video. At 101 pieces nothing is missing, and the hint asks for the claim
    // instead.
    const Case cases[] = {
        {"setpref JudgeDeleteStar int 100\n", "1 more pieces"},
        {"setpref JudgeDeleteStar int 101\n", "Ready to claim"},
        {"setpref JudgeDeleteStar int 150\nsetpref HasSendA string true\nsetpref DayCountFrom int 0\n"
         "setpref DayTally.DaysPlayed int 1\n",
         "2 more days"},
        {"setpref JudgeDeleteStar int 150\nsetpref HasSendA string true\nsetpref HasSendB string true\n"
         "setpref DayCountFrom int 0\nsetpref DayTally.DaysPlayed int 3\nsetpref AdCount int 10\n",
         "1 more videos"},
    };
    for (const Case& c : cases) {
        SuperRun run(c.prefs);
        run.OpenHub();
        EXPECT_EQ(run.Text(kEntry + "Hint/Text"), c.hint) << c.prefs;
    }
}

TEST(SuperEnvelope, TaskCCompletesAtTheEleventhWatchedVideo) {
    SuperRun run("setpref JudgeDeleteStar int 150\nsetpref HasSendA string true\nsetpref HasSendB string true\n"
                 "setpref DayCountFrom int 0\nsetpref DayTally.DaysPlayed int 3\n");
    // The videos are emitted before the panel has been opened, so the count must come from the
    // running game's listener and not from the panel.
    for (int i = 0; i < 10; ++i) GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    run.Open();
    EXPECT_EQ(run.Task(), "Watch 11 rewarded videos");
    EXPECT_EQ(run.Count(), "10/11");
    run.Confirm();
    EXPECT_EQ(run.Tip(), "Task not completed");
    GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    // The eleventh video arrives while the panel is open; the test closes and reopens it so that
    // the count is read from a fresh showing.
    run.Run("click " + kPanel + "CloseBtn\nwait 0.5\n");
    run.Open();
    EXPECT_EQ(run.Count(), "11/11");
    run.Confirm();
    EXPECT_EQ(run.One("state\n")["dialog"], "GiveHBPanel") << "the done chain pays";
}

TEST(SuperEnvelope, ADoneChainPaysOnceAServerDayThroughThePlainEnvelopeDialog) {
    SuperRun run(DoneChain());
    run.Open();
    ASSERT_EQ(run.One("state\n")["dialog"], "GiveHBPanel");
    // The amount is read while the dialog still shows it. The comparison further down then proves
    // that the claim credits exactly the announced sum, here starting from an empty balance.
    const std::string shown = run.Text(kEnvelope + "Amount");
    run.Run("wait 3.2\nclick " + kEnvelope + "DoubleBtn\nwait 0.5\n");
    const int hundredths = EnvelopeBalance::Hundredths();
    // The balance is kept in hundredths, so 100 is the least accepted envelope, one yuan.
    EXPECT_GE(hundredths, 100);
    EXPECT_EQ(shown, HundredthsText(hundredths) + " yuan");
    EXPECT_EQ(run.StoredBalance(), hundredths);
    EXPECT_EQ(run.Wallet(), hundredths);
    EXPECT_EQ(run.Pref("SuperHBPaidDay"), "20270105");
    EXPECT_EQ(run.One("state\n")["dialog"], SuperHBPanel::kName);
    EXPECT_EQ(run.Task(), "Today's super envelope is claimed");
    // The second opening on the same day must end on the panel, with a tip and a full bar, and
    // leave the balance as it was.
    run.Run("click " + kPanel + "CloseBtn\nwait 0.5\n");
    run.Open();
    EXPECT_EQ(run.One("state\n")["dialog"], SuperHBPanel::kName) << "once a day";
    EXPECT_EQ(run.Tip(), "Today's super envelope is claimed. Come back tomorrow");
    EXPECT_EQ(run.Fill(), 1.0f);
    EXPECT_EQ(EnvelopeBalance::Hundredths(), hundredths);
}

TEST(SuperEnvelope, AGameKilledAtAnyFrameOfThePaymentKeepsItWholeOrNotAtAll) {
    // With 0 frames the kill comes right after the click's command, so the payment has to be in
    // the files by then and may not wait for a later frame.
    for (int frames : {0, 1, 10, 30}) {
        TempDir data;
        // The game runs and dies in a child process, while the directory belongs to the parent and
        // outlives it. SIGKILL runs no destructors or handlers, so what LeftAfterKill reads had
        // already been written out.
        EXPECT_EXIT(
            {
                SuperRun run(DoneChain(), data.Path().string());
                run.Open();
                run.Run("wait 3.2\nclick " + kEnvelope + "DoubleBtn\n" +
                        (frames > 0 ? "frames " + std::to_string(frames) + "\n" : ""));
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        const LeftAfterKill left(data.Path());
        EXPECT_GE(left.balance, 100) << "killed " << frames << " frames after the claim";
        EXPECT_EQ(left.balance, left.wallet);
        EXPECT_EQ(left.prefs->GetInt("SuperHBPaidDay"), 20270105) << "paid with the day it was paid for";
    }
}

TEST(SuperEnvelope, AGameKilledBeforeTheClaimPaysTheEnvelopeOnTheNextOpening) {
    TempDir data;
    EXPECT_EXIT(
        {
            SuperRun run(DoneChain(), data.Path().string());
            run.Open();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // No prefs are given this time: the done chain itself has to come back from the directory the
    // killed game left behind.
    SuperRun again({}, data.Path().string());
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 0);
    again.Open();
    EXPECT_EQ(again.One("state\n")["dialog"], "GiveHBPanel") << "today's envelope is still due";
}

TEST(SuperEnvelope, TheDesktopHostsTaskConfirmsTheCompletedTasksWithoutThePanel) {
    SuperRun run("setpref JudgeDeleteStar int 150\n");
    // The confirmation must be missing at the start, or the check after the host's claim would
    // prove nothing.
    ASSERT_EQ(run.Pref("HasSendA"), "");
    // The host's app box, offered after the first withdrawal, and its task's claim.
    run.Run("host AndroidCallBack HaveCompletedTX\nwait 0.1\nclick " + kBoard + "Offer/DaiLiang\nwait 0.5\n"
            "click HostApp/Page/Close\nwait 0.5\n");
    // The claim button is pressed only once the pending request is answered; Open is not called
    // anywhere in this test, so the confirmation of A can come only from the host's side.
    ASSERT_TRUE(FramesUntilAnswered(run));
    run.Run("click GameRoot/InstallPanel/Card/Button\nwait 1.5\n");
    EXPECT_EQ(run.Pref("HasSendA"), "true") << "task A was complete";
    EXPECT_EQ(run.Pref("HasSendB"), "") << "task B was not";
}
