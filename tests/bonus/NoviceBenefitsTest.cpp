// The novice benefits: targets from the data file, counters from the game's
// events, claims paid as envelope money once per tab and row, the bar's goal
// that the claims reach, and the deadline by the server's time that closes
// the programme.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "../LoopbackServer.h"
#include "BonusRun.h"
#include "bonus/NewAddHbData.h"
#include "bonus/NoviceBenefitsPanel.h"
#include "bonus/NoviceBenefitsRules.h"
#include "bonus/NoviceTaskItem.h"
#include "engine/prefs/PrefStore.h"
#include "host/EnvelopeBalance.h"
#include "host/GameEvents.h"

namespace {

using json = nlohmann::json;
namespace rules = NoviceBenefitsRules;

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";
// Ends in a slash so that child names can be added to it; code that needs the panel's own node has
// to cut the slash off.
const std::string kPanel = std::string(kBoard) + "NoviceBenefitsPanel/";
const std::string kEntry = std::string(kBoard) + "BonusHub/BonusHubPanel/Main/Slots/Slot8/Novice/Button";
const std::string kHub = std::string(kBoard) + "BonusHub/HubBtn";

std::string Row(int row) { return kPanel + "Main/Rows/Row" + std::to_string(row) + "/"; }

// sysTime1 is filled with something that is no time, so the tests pass only if the game reads
// sysTime2.
std::string ServerAnswer(const std::string& time) { return json{{"sysTime1", "x"}, {"sysTime2", time}}.dump(); }

// A game in cash mode whose server time is `now` (empty: a server that fails).
struct NoviceRun {
    // Declared before `run` because the options take the server's address while the game is being
    // built, and because it must still be there until the game has been destroyed.
    AnsweringServer server;
    BonusRun run;
    explicit NoviceRun(const std::string& now = "2027-01-05 10:00:00", const std::string& prefs = {})
        : run(1, [this](Options& o) { o.timeServer = server.Url(); }) {
        if (now.empty()) {
            // An error status instead of a time, for the tests of a server that cannot tell it.
            server.Answer("", 500);
        } else {
            server.Answer(ServerAnswer(now));
        }
        // The preference lines are put in front of the wait, so they are set before these two
        // seconds run. Each line in `prefs` must end with its own newline.
        run.Run(prefs + "wait 2\n");
    }
    engine::PrefStore& Prefs() { return run.driver.Game().Prefs(); }
    void Open() {
        // The server's answer is taken between frames (await), so the deadline counts from a known frame.
        run.Run("click " + kHub + "\nwait 0.5\nclick " + kEntry + "\nwait 0.5\nawait\nwait 0.2\n");
    }
    NoviceBenefitsPanel& Panel() {
        return *run.At(kPanel.substr(0, kPanel.size() - 1))->GetComponent<NoviceBenefitsPanel>();
    }
};

}  // namespace

TEST(NoviceBenefits, TheClaimsAndTheBarsGoal) {
    // Hundredths of a yuan per claim, by tab. They add up to 1118, and with four tasks on each tab
    // to 4472, the 44.72 yuan that the bar shows as its goal.
    const int claims[] = {200, 230, 230, 150, 128, 100, 80};
    int total = 0;
    for (int day = 0; day < rules::kDays; ++day) {
        EXPECT_EQ(rules::ClaimHundredths(day), claims[day]) << day;
        total += claims[day] * rules::kTasks;
    }
    EXPECT_EQ(rules::BarGoalHundredths(), total) << "every claim of every tab fills the bar exactly";
    EXPECT_EQ(total, 4472);
}

TEST(NoviceBenefits, AFillIsProgressOverTargetClampedToWhole) {
    struct Case {
        double progress;
        int target;
        float fill;
    };
    // Beside the plain quotient, 1 of 4 being 0.25, the cases hold the edges: 9 of 3 stays at 1, a
    // negative progress gives 0, and a target of 0 gives 0 instead of a division by zero.
    for (const Case& c : {Case{0, 3, 0.0f}, Case{1, 4, 0.25f}, Case{3, 3, 1.0f}, Case{9, 3, 1.0f}, Case{-1, 3, 0.0f},
                          Case{2, 0, 0.0f}}) {
        EXPECT_FLOAT_EQ(rules::Fill(c.progress, c.target), c.fill) << c.progress << "/" << c.target;
    }
}

TEST(NoviceBenefits, TheDataFileNeedsSevenDaysOfFourTargets) {
    const std::string day = R"({"hbTarget":1,"arriveLevel":2,"finishTask":1,"watchVideo":2})";
    std::string seven;
    for (int i = 0; i < 7; ++i) seven += (i ? "," : "") + day;
    auto parsed = rules::ParseData(R"({"NoviceBenefitsData":[)" + seven + "]}");
    // An assertion, not an expectation, because the lines below dereference the result.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->size(), 7u);
    // The targets keep the order hbTarget, arriveLevel, finishTask, watchVideo, which is also the
    // order of the panel's rows 0 to 3.
    EXPECT_EQ((*parsed)[0].targets, (std::array<int, 4>{1, 2, 1, 2}));
    // The broken files are no JSON, one day, eight days, and two with a bad seventh day. Those two
    // cut the last day off `seven` but keep the comma before it, so the count is right again and
    // the fault lies only in the day put in: a target of 0, or no watchVideo.
    for (const std::string& broken :
         {std::string("not json"), std::string(R"({"NoviceBenefitsData":[)" + day + "]}"),
          std::string(R"({"NoviceBenefitsData":[)" + seven + "," + day + "]}"),
          std::string(R"({"NoviceBenefitsData":[)" + seven.substr(0, seven.size() - day.size()) +
                      R"({"hbTarget":0,"arriveLevel":2,"finishTask":1,"watchVideo":2}]})"),
          std::string(R"({"NoviceBenefitsData":[)" + seven.substr(0, seven.size() - day.size()) +
                      R"({"hbTarget":1,"arriveLevel":2,"finishTask":1}]})")}) {
        EXPECT_FALSE(rules::ParseData(broken)) << broken;
    }
}

TEST(NoviceBenefits, ServerTimesAndSpans) {
    // Counted from the start of 1970: one whole day and one second.
    EXPECT_EQ(rules::SecondsOf("1970-01-02 00:00:01"), 86401);
    // From February 28 to March 1 is one day in 2027 and two in the leap year 2028.
    EXPECT_EQ(*rules::SecondsOf("2027-03-01 00:00:00") - *rules::SecondsOf("2027-02-28 00:00:00"), 86400);
    EXPECT_EQ(*rules::SecondsOf("2028-03-01 00:00:00") - *rules::SecondsOf("2028-02-28 00:00:00"), 2 * 86400);
    // The refused strings cover a missing time, a month 13, a day February does not have, hour 24,
    // trailing text and a T in place of the space.
    for (const char* bad : {"", "2027-01-05", "2027-13-01 00:00:00", "2027-02-30 10:00:00", "2027-01-05 24:00:00",
                            "2027-01-05 10:00:00x", "2027-01-05T10:00:00"}) {
        EXPECT_FALSE(rules::SecondsOf(bad)) << bad;
    }
    const rules::Span span = rules::SpanOf(4 * 86400 + 23 * 3600 + 59 * 60 + 58);
    EXPECT_EQ((std::array<int, 4>{span.days, span.hours, span.minutes, span.seconds}), (std::array<int, 4>{4, 23, 59, 58}));
    // A negative rest is taken as zero, so the countdown cannot show numbers below it.
    EXPECT_EQ(rules::SpanOf(-5).seconds, 0) << "a passed deadline is no negative span";
}

TEST(NoviceBenefits, TheCountersGrowFromTheGamesEvents) {
    NoviceRun novice;
    engine::PrefStore& prefs = novice.Prefs();
    EnvelopeBalance::Credit(prefs, 150);
    // Levels 3, 3, 2 and 4 are passed in turn. Only the first 3 and the 4 raise the highest level,
    // so the counter ends at 2 and the stored highest at 4.
    GameEvents::Emit({GameEventKind::LevelPassed, 1, 3});
    GameEvents::Emit({GameEventKind::LevelPassed, 1, 3});  // the same highest level counts once
    GameEvents::Emit({GameEventKind::LevelPassed, 1, 2});
    GameEvents::Emit({GameEventKind::LevelPassed, 1, 4});
    GameEvents::Emit({GameEventKind::TaskClaimed});
    GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    GameEvents::Emit({GameEventKind::RewardedVideoWatched});
    // Cleared pieces have no counter in this programme; the event is here to show that it disturbs
    // none of the others.
    GameEvents::Emit({GameEventKind::PiecesCleared, 9});
    // Built after the events and from the preferences alone, so the counters are checked as they
    // were stored. The panel has not been opened at all in this test.
    const NewAddHbData data(prefs);
    EXPECT_FLOAT_EQ(data.moneyhb, 1.5f);
    EXPECT_EQ(data.passlevel, 2);
    EXPECT_EQ(prefs.GetInt(NewAddHbData::kHighestLevel), 4);
    EXPECT_EQ(data.finishTask, 1);
    EXPECT_EQ(data.watchVideo, 2);
}

TEST(NoviceBenefits, AFullRowIsClaimedOncePerTabAndPaysAsEnvelopeMoney) {
    // Two videos fill row 3, whose target is 2, while one passed level leaves row 1 at 1 of 2. So
    // the same panel holds a row that can be claimed and one that cannot.
    NoviceRun novice("2027-01-05 10:00:00", "setpref NewAddPanel_WatchVideo int 2\nsetpref NewAddPanel_PassLevel int 1\n");
    novice.Open();
    ASSERT_EQ(novice.run.One("state\n")["dialog"], "NoviceBenefitsPanel");
    EXPECT_EQ(novice.Panel().ItemLists().size(), 4u);
    EXPECT_EQ(novice.run.Text(Row(3) + "TaskStr"), "Watch 2 videos");
    EXPECT_EQ(novice.run.Text(Row(3) + "FillNumber"), "(2/2)");
    EXPECT_EQ(novice.run.Text(Row(3) + "AddsMoney"), "+2.00 yuan");
    EXPECT_EQ(novice.run.Text(Row(3) + "GoFinish/Label"), "Claim");
    EXPECT_EQ(novice.run.Text(Row(1) + "FillNumber"), "(1/2)");
    EXPECT_EQ(novice.run.Text(Row(1) + "GoFinish/Label"), "Go");

    const int before = EnvelopeBalance::Hundredths();
    novice.run.Run("click " + Row(1) + "GoFinish\nwait 0.2\n");
    EXPECT_EQ(EnvelopeBalance::Hundredths(), before) << "an unfinished task pays nothing";
    novice.run.Run("click " + Row(3) + "GoFinish\nwait 0.2\n");
    EXPECT_EQ(EnvelopeBalance::Hundredths(), before + 200);
    // This key is what marks the claim as made: TaskItem03 for row 3 on the first tab, TaskItem02
    // for row 2.
    EXPECT_EQ(novice.Prefs().GetInt("TaskItem03"), 1);
    EXPECT_TRUE(novice.run.Shown(Row(3) + "Finish"));
    EXPECT_FALSE(novice.run.Shown(Row(3) + "GoFinish"));
    EXPECT_EQ(novice.run.Text(kPanel + "Main/Bar/Amount"), "2.00 yuan / 44.72 yuan");
    EXPECT_FLOAT_EQ(NewAddHbData(novice.Prefs()).moneyhb, 0.0f) << "the programme's own reward is no progress";
    // The button is hidden after the claim and cannot be clicked any more, so the handler is
    // called directly to show that it refuses a second payment by itself.
    novice.run.driver.Game().GetScene().Root().Find(Row(3).substr(0, Row(3).size() - 1))->GetComponent<NoviceTaskItem>()->GoFinishEvent();
    EXPECT_EQ(EnvelopeBalance::Hundredths(), before + 200) << "claimed once";

    // Tab 4: day 4's targets and amount; its row 3 is a claim of its own.
    novice.run.Run("click " + kPanel + "Main/Days/day_4\nwait 0.2\n");
    EXPECT_EQ(novice.run.Text(Row(3) + "TaskStr"), "Watch 5 videos");
    EXPECT_EQ(novice.run.Text(Row(3) + "AddsMoney"), "+1.50 yuan");
    // The tabs share one counter: the two videos that filled the first tab's row count here as 2
    // of 5.
    EXPECT_EQ(novice.run.Text(Row(3) + "FillNumber"), "(2/5)");
    EXPECT_TRUE(novice.run.Shown(Row(3) + "GoFinish"));
}

TEST(NoviceBenefits, WhatTheRowShowedIsWhatTheBalanceAndTheHostsWalletGained) {
    NoviceRun novice("2027-01-05 10:00:00", "setpref NewAddPanel_FinishTask int 1\n");
    novice.Open();
    const int before = EnvelopeBalance::Hundredths();
    ASSERT_EQ(novice.run.Text(Row(2) + "AddsMoney"), "+2.00 yuan");
    novice.run.Run("click " + Row(2) + "GoFinish\nwait 1.5\n");
    const int after = EnvelopeBalance::Hundredths();
    EXPECT_EQ(after - before, 200);
    EXPECT_EQ(novice.run.One("hostpref envelopeWallet\n")["value"], after);
    // Balances in yuan are floating point, so they are rounded to hundredths before they are
    // compared with the whole number.
    EXPECT_EQ(std::lround(novice.run.One("state\n")["balance"].get<double>() * 100), after) << "T.playerYuE";
    EXPECT_EQ(std::lround(novice.Prefs().GetFloat("playerYuE") * 100), after) << "stored at once";
}

TEST(NoviceBenefits, AKillAfterAClaimKeepsItWholeInTheGameAndTheHost) {
    // 0 is killed after the press with no further frame, so the claim must already be on disk in
    // both the game and the host by then; the larger counts look for a later frame that spoils it.
    for (int frames : {-1, 0, 1, 2, 5}) {  // -1: killed before the press
        SCOPED_TRACE(frames);
        // Made in the test's own process: the block in EXPECT_EXIT runs in a child, and its files
        // are all that is left to look at after the kill.
        TempDir data;
        EXPECT_EXIT(
            {
                AnsweringServer server;
                server.Answer(ServerAnswer("2027-01-05 10:00:00"));
                DriverRun run(1, [&](Options& o) {
                    o.dataDir = data.Path().string();
                    o.timeServer = server.Url();
                });
                run.Run("setpref NewAddPanel_FinishTask int 1\nwait 2\nclick " + kHub + "\nwait 0.5\nclick " + kEntry +
                        "\nwait 0.5\nawait\n");
                if (frames >= 0) run.Run("click " + Row(2) + "GoFinish\nframes " + std::to_string(frames) + "\n");
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        // What is expected depends only on whether the button was pressed, not on the frames after
        // it: 200 hundredths everywhere or nothing anywhere.
        const int paid = frames >= 0 ? 200 : 0;
        auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
        EXPECT_EQ(prefs->GetInt("TaskItem02"), paid ? 1 : 0);
        EXPECT_EQ(std::lround(prefs->GetFloat("playerYuE") * 100), paid);
        EXPECT_FLOAT_EQ(prefs->GetFloat(NewAddHbData::kNewPlayerHb), paid / 100.0f);
        auto host = engine::PrefStore::Open(data.Path() / "host-account.db");
        EXPECT_EQ(host->GetInt("envelopeWallet"), paid) << "the host's wallet";
    }
}

TEST(NoviceBenefits, TheDeadlineCountsDownByTheServersTimeAndClosesTheProgramme) {
    NoviceRun novice("2027-01-05 10:00:00");
    novice.Open();
    EXPECT_EQ(novice.Prefs().GetString("ServerTimeNoviceBenefitsPanel"), "2027-01-05 10:00:00") << "the first opening";
    EXPECT_EQ(novice.run.Text(kPanel + "Main/DJSTimes"), "Ends in: 5d 0h 0m 0s");
    novice.run.Run("wait 61\n");
    // Five days are 432000 s, and 61 s less are 431939 s, which is 4 days, 23 hours, 58 minutes
    // and 59 seconds.
    EXPECT_EQ(novice.run.Text(kPanel + "Main/DJSTimes"), "Ends in: 4d 23h 58m 59s");

    // Five days after a first opening the programme is over: nothing to claim, and its entry goes.
    NoviceRun late("2027-01-10 10:00:00",
                   "setpref ServerTimeNoviceBenefitsPanel string 2027-01-05 10:00:00\nsetpref NewAddPanel_WatchVideo int 5\n");
    // The server's time is exactly five days after the stored opening, so this also holds the
    // edge: with nothing left on the clock the programme is already over.
    late.Open();
    EXPECT_EQ(late.run.Text(kPanel + "Main/DJSTimes"), "The new player bonus has ended");
    // Five watched videos would fill this row, so the button is missing because of the deadline
    // and not for lack of progress.
    EXPECT_FALSE(late.run.Shown(Row(3) + "GoFinish"));
    EXPECT_EQ(late.Prefs().GetInt(NoviceBenefitsPanel::kClosedKey), 1);
    // The hub is opened afresh, as the entry's absence has to be seen with the hub itself on
    // screen.
    late.run.Run("click " + kPanel + "Main/Close\nwait 0.6\nclick " + kHub + "\nwait 0.5\n");
    EXPECT_FALSE(late.run.Shown(kEntry));
}

TEST(NoviceBenefits, WithoutTheServersTimeNoDeadlineIsMadeUp) {
    NoviceRun novice("");
    novice.Open();
    EXPECT_EQ(novice.run.Text(kPanel + "Main/DJSTimes"), "Asking the server for the time…");
    // The countdown runs from this stored time, so a failed answer must leave it unset; a time
    // from the device would fix a wrong deadline for later starts.
    EXPECT_EQ(novice.Prefs().GetString("ServerTimeNoviceBenefitsPanel"), "") << "no device clock stands in";
}
