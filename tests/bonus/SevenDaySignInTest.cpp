// The seven-day sign-in on a running game: one sign-in a local day for a
// watched video, its envelope paid as shown, the new cycle the day after the
// seventh, whole dates, the pop-ups at the board's start and the tips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BonusRun.h"
#include "app/Options.h"
#include "bonus/MeiRiQianDao.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"

namespace {

using json = nlohmann::json;

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kPanel = std::string(kBoard) + "MeiRiQianDao/Panel/";
const std::string kEntry = std::string(kBoard) + "QianDaoBtn";
constexpr const char* kToday = "20270104";
// The host's report of a video watched to its end, then half a second for the envelope dialog to
// open. The closed-early case further down sends "-2,-1" where this sends "-2,0".
constexpr const char* kWatched = "host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 0.5\n";

// The clock is set in microseconds, so the seconds since 1970 are multiplied by a million. Noon
// leaves twelve hours to midnight on either side, so no wait in these tests changes the day; the
// date has to agree with kToday.
void At2027January4(Options& o) { o.localTime = 1799064000LL * 1000000;  /* 2027-01-04T12:00:00 */ }

// A game started at noon on kToday. With the "script" host a test gives every video answer itself
// by a `host` line; with "sim" the host plays its own video, which has to be closed by a click.
struct SignRun : BonusRun {
    // `prefs`: setpref lines written before the board is made.
    explicit SignRun(const std::string& prefs = {}, const std::string& host = "script")
        : BonusRun(1, [host](Options& o) {
              o.host = host;
              o.fillRate = 1.0;
              At2027January4(o);
          }) {
        // The preferences go in before the wait, because the board reads them as it starts. The
        // closing `calls` takes the start's host calls off the list, so a later CallsTo counts
        // only what the test caused.
        Run(prefs + (host == "script" ? "answer isRewardAdReady true\n" : "") + "wait 2\ncalls\n");
    }
    MeiRiQianDao* Panel() {
        engine::Node* node = At(std::string(kBoard) + "MeiRiQianDao");
        // Null when the board or its panel node is not there, which Open() turns into a test
        // failure instead of a crash.
        return node ? node->GetComponent<MeiRiQianDao>() : nullptr;
    }
    void Open() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Panel());
        Panel()->OpenPanel();
        Run("wait 0.5\n");
    }
    // Counts the days drawn as signed, a check on the panel's picture apart from the stored count.
    // Days are numbered from 1 in the node names, so the loop runs from 1 to kDays inclusive.
    int Marks() {
        int shown = 0;
        for (int day = 1; day <= MeiRiQianDao::kDays; ++day) {
            shown += Shown(kPanel + "Days/Day" + std::to_string(day) + "/Mark") ? 1 : 0;
        }
        return shown;
    }
};

}  // namespace

TEST(SevenDaySignIn, AWatchedVideoSignsTodayOnceAndOpensThePaidEnvelope) {
    SignRun run;
    // Ten yuan is 1000 hundredths, so the balance check after the sign-in proves that money was
    // added to what was there.
    T::playerYuE = 10.0f;
    run.Open();
    EXPECT_EQ(run.Text(kPanel + "Txt"), "Signed in on 0 days so far");
    EXPECT_FALSE(run.Shown(kPanel + "LingQuBtn/Mask"));
    run.Run("click " + kPanel + "LingQuBtn\nframes 1\n");
    // CallsTo also uses up what it returns: the same question further down has to come back empty,
    // although this call was made earlier in the same run.
    EXPECT_EQ(run.CallsTo("playRewardedVideo").size(), 1u);
    run.Run(kWatched);
    EXPECT_EQ(T::leijiQDHB, 1);
    EXPECT_EQ(run.Pref("LeiJiQDHB"), "1");
    // Two dates are stored by one sign-in: "DayTime" decides whether today is still open, and
    // "SaveQianDaoDate" whether the board pops the panel up at its start.
    EXPECT_EQ(run.Pref("DayTime"), kToday);
    EXPECT_EQ(run.Pref("SaveQianDaoDate"), kToday);
    EXPECT_EQ(run.Pref("Firstcome"), "Nofalse");
    EXPECT_EQ(run.Marks(), 1);
    EXPECT_TRUE(run.Shown(kPanel + "LingQuBtn/Mask"));
    EXPECT_EQ(run.Text(kPanel + "Txt"), "Signed in on 1 days so far");
    EXPECT_EQ(run.One("state\n")["dialog"], "GiveHBDoubleView");
    EXPECT_GT(EnvelopeBalance::Hundredths(), 1000) << "the envelope dialog paid as it opened";

    // Signed today: the button asks for nothing more, and a repeated or late success signs nothing.
    run.Run("wait 4\nclick " + kPanel + "LingQuBtn\nframes 1\nhost MeiRiQianDao VideoCallback suss\nframes 2\n");
    // The 4 s wait outlasts the 3 s press lock, so it is the signed day and not the lock that
    // keeps the button quiet.
    EXPECT_TRUE(run.CallsTo("playRewardedVideo").empty());
    EXPECT_EQ(T::leijiQDHB, 1);
}

// The check for an open day has to be made when the video succeeds, not just when the button is
// pressed: both presses here were allowed, because nothing was signed yet.
TEST(SevenDaySignIn, TwoVideosAskedForOnOneDaySignItOnce) {
    SignRun run;
    run.Open();
    // The second press comes after the 3 s lock, while the first video is still unanswered.
    run.Run("click " + kPanel + "LingQuBtn\nwait 3.5\nclick " + kPanel + "LingQuBtn\nframes 1\n");
    ASSERT_EQ(run.CallsTo("playRewardedVideo").size(), 2u);
    // The first success signs the day and the second finds it signed, so the count stays at 1.
    run.Run(std::string(kWatched) + kWatched);
    EXPECT_EQ(T::leijiQDHB, 1);
    EXPECT_EQ(run.Pref("LeiJiQDHB"), "1");
}

TEST(SevenDaySignIn, TheCountStopsAtSevenAndANewCycleStartsTheDayAfter) {
    struct Case {
        const char* name;
        // Written both as "DayTime" and as "SenvenDayQianDaoFinish", since the seventh sign-in
        // stores its date in both.
        const char* finished;  // the date the seventh day was signed
        int count, marks;
    };
    const Case cases[] = {
        {"signed the seventh today", kToday, 7, 7},
        {"the seventh on the 4th of last month", "20261204", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignRun run("setpref LeiJiQDHB int 7\nsetpref DayTime string " + std::string(c.finished) +
                    "\nsetpref SenvenDayQianDaoFinish string " + c.finished + "\n");
        // The start leaves the count at seven even when the cycle is over; it is opening the panel
        // that puts it back to 0.
        ASSERT_EQ(T::leijiQDHB, 7);
        run.Open();
        EXPECT_EQ(T::leijiQDHB, c.count);
        EXPECT_EQ(run.Pref("LeiJiQDHB"), std::to_string(c.count));
        EXPECT_EQ(run.Marks(), c.marks);
        // At seven a press asks for no video, and a late success never makes it eight.
        run.Run("click " + kPanel + "LingQuBtn\nframes 1\nhost MeiRiQianDao VideoCallback suss\nframes 2\n");
        // With the old cycle cleared the press asks for one video as on any open day; with seven
        // signed today it asks for none.
        EXPECT_EQ(run.CallsTo("playRewardedVideo").size(), c.count == 7 ? 0u : 1u);
        EXPECT_LE(T::leijiQDHB, 7);
    }
}

// Runs one game from the sixth day over midnight into a new cycle, without restarting it, so the
// date has to be read from the running clock at each opening and not kept from the start.
TEST(SevenDaySignIn, TheSeventhDayAndMidnightOnTheGamesClockStartANewCycle) {
    BonusRun run(1, [](Options& o) {
        o.host = "script";
        o.localTime = ParseLocalTime("2027-01-04T23:58:00");
    });
    // Six days signed, the last of them yesterday, so today's video makes the seventh.
    run.Run("setpref LeiJiQDHB int 6\nsetpref DayTime string 20270103\nanswer isRewardAdReady true\nwait 2\n");
    // The reset is made as the panel opens, so each look at a new day has to go through here
    // again.
    auto open = [&run] {
        run.At(std::string(kBoard) + "MeiRiQianDao")->GetComponent<MeiRiQianDao>()->OpenPanel();
        run.Run("wait 0.5\n");
    };
    open();
    run.Run("click " + kPanel + "LingQuBtn\nframes 1\n" + kWatched);
    ASSERT_EQ(T::leijiQDHB, 7);
    EXPECT_EQ(run.Pref("SenvenDayQianDaoFinish"), kToday);
    run.Run("wait 1\nclick " + kPanel + "Close\nwait 0.5\n");
    open();
    EXPECT_EQ(T::leijiQDHB, 7) << "the same day: the seven stay";
    // The clock started at 23:58:00, so 120 s more are sure to pass midnight into 5 January.
    run.Run("click " + kPanel + "Close\nwait 120\n");
    open();
    EXPECT_EQ(T::leijiQDHB, 0) << "the day after the seventh";
    EXPECT_EQ(run.Pref("LeiJiQDHB"), "0");
    EXPECT_FALSE(run.Shown(kPanel + "LingQuBtn/Mask")) << "today is open";
    run.Run("wait 4\nclick " + kPanel + "LingQuBtn\nframes 1\n" + kWatched);
    // The new cycle's first day can be signed on the very day the old one was cleared.
    EXPECT_EQ(T::leijiQDHB, 1);
    EXPECT_EQ(run.Pref("DayTime"), "20270105");
}

TEST(SevenDaySignIn, TodayIsTheWholeDateNotTheDayOfTheMonth) {
    struct Case {
        const char* stored;  // "DayTime": the last sign-in
        bool open;           // today is still to sign
    };
    // The stored "4", "20261204" and "20260104" share today's day of the month, and the last its
    // month too. A comparison of less than the whole date would take them for today and shut the
    // button.
    const Case cases[] = {{"", true}, {"0", true}, {"4", true}, {"20261204", true}, {"20260104", true},
                          {"20270103", true}, {kToday, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SignRun run(std::string("setpref LeiJiQDHB int 2\n") +
                        (*c.stored ? std::string("setpref DayTime string ") + c.stored + "\n" : ""),
                    "sim");
        // The entrance's red point is read before the panel is opened, so it has to be right from
        // the board's start. The mask and JudgeToday() must then give the same answer.
        EXPECT_EQ(run.Shown(kEntry + "/RedPoint"), c.open);
        run.Open();
        EXPECT_EQ(run.Shown(kPanel + "LingQuBtn/Mask"), !c.open);
        EXPECT_EQ(run.Panel()->JudgeToday(), c.open);
    }
}

TEST(SevenDaySignIn, TheTipsSayWhatHappened) {
    struct Case {
        const char* name;
        // `before` runs ahead of the press and `after` follows it, so a case can change the
        // readiness answer or send the host's reply.
        std::string before, after;
        std::string tip;       // the host receiver's
        std::string floating;  // the panel's own
    };
    const Case cases[] = {
        {"no video ready", "answer isRewardAdReady false\n", "frames 2\n", "The ad is not ready, please try again later",
         ""},
        {"closed early", "", "host AndroidCallBack OnReward [\"-2,-1\",\"\"]\nframes 2\n", "Failed to claim the reward",
         ""},
        {"no video after all", "", "host AndroidCallBack NoAdCallback\nframes 2\n", "Failed to load the ad", ""},
        {"a press inside the lock", "", "wait 1\nclick " + kPanel + "LingQuBtn\nframes 1\n", "",
         "Please wait a moment, then try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignRun run;
        run.Open();
        // In the first case the "false" given here replaces the "true" that SignRun answered at
        // the start.
        run.Run(c.before + "click " + kPanel + "LingQuBtn\nframes 1\n" + c.after);
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), c.tip);
        // The floating tip's node may not exist when the panel had nothing to say; that counts as
        // an empty text.
        engine::Node* floating = run.At(std::string(kBoard) + "MeiRiQianDao/Adtip/Text");
        EXPECT_EQ(floating ? floating->GetComponent<engine::Text>()->text : "", c.floating);
        // None of these ways out may sign the day.
        EXPECT_EQ(T::leijiQDHB, 0);
    }
}

// Five rounds in one run, to catch a tip that is held back after a few failures.
TEST(SevenDaySignIn, EveryNoAdAnswerIsToldTheFourthToo) {
    SignRun run;
    run.Open();
    for (int i = 1; i <= 5; ++i) {
        // 4 s gets past the 3 s press lock; otherwise the later presses would ask for no video and
        // the host's answer would belong to none.
        run.Run("wait 4\nclick " + kPanel + "LingQuBtn\nframes 1\nhost AndroidCallBack NoAdCallback\nframes 2\n");
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Failed to load the ad") << i;
        // With the old tip gone, the same words in the next round can only come from the new
        // answer.
        run.Run("wait 2.5\n");  // the tip window goes
    }
}

TEST(SevenDaySignIn, TheBoardPopsThePanelUpFromTheSecondStartUntilTodayIsSigned) {
    struct Case {
        const char* name;
        std::string prefs;
        bool popped;
        // The first start stores "false", which is what makes the second start pop the panel. A
        // sign-in stores "Nofalse", and from then on the saved date decides.
        const char* firstcome;  // stored after the start
    };
    const Case cases[] = {
        {"the first start", "", false, "false"},
        {"the second start", "setpref Firstcome string false\n", true, "false"},
        {"signed an earlier day", "setpref Firstcome string Nofalse\nsetpref SaveQianDaoDate string 20270103\n", true,
         "Nofalse"},
        {"signed today", "setpref Firstcome string Nofalse\nsetpref SaveQianDaoDate string 20270104\n", false,
         "Nofalse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignRun run(c.prefs, "sim");
        ASSERT_TRUE(run.Shown(kEntry)) << "the entrance shows in cash mode";
        // OpenPanel is not called here: whatever is shown was opened by the board itself.
        EXPECT_EQ(run.Shown(std::string(kBoard) + "MeiRiQianDao"), c.popped);
        EXPECT_EQ(run.Pref("Firstcome"), c.firstcome);
    }
}

// The entrance button is the player's way in; the other tests mostly open the panel by a direct
// call.
TEST(SevenDaySignIn, TheEntranceOpensThePanelInCashModeAndStateNamesIt) {
    SignRun run({}, "sim");
    run.Run("click " + kEntry + "\nwait 0.5\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "MeiRiQianDao");
    run.Run("click " + kPanel + "Close\nwait 0.5\n");
    EXPECT_FALSE(run.Shown(std::string(kBoard) + "MeiRiQianDao"));
}

TEST(SevenDaySignIn, TheEnvelopeOfASignInIsWhatTheBalanceAndTheHostGained) {
    SignRun run({}, "sim");
    // This host plays the video itself, so the run waits 5.5 s and then presses the ad's own
    // Close, which brings the reward.
    run.Run("click " + kEntry + "\nwait 0.5\nclick " + kPanel + "LingQuBtn\nwait 5.5\nclick HostApp/VideoAd/Close\nwait 1\n");
    ASSERT_EQ(T::leijiQDHB, 1);
    ASSERT_EQ(run.One("state\n")["dialog"], "GiveHBDoubleView");
    // The amount is drawn at random, so the test compares the four places that hold it with each
    // other instead of with a fixed sum.
    const std::string shown = run.Text("GameRoot/Canvas/GiveHBDoubleView/Panel/Amount");
    const int hundredths = EnvelopeBalance::Hundredths();
    EXPECT_GT(hundredths, 0);
    // Builds the text from whole hundredths with a zero in front of a single digit: 5 gives "0.05
    // yuan", 123 gives "1.23 yuan".
    EXPECT_EQ(shown, std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
                         std::to_string(hundredths % 100) + " yuan");
    EXPECT_EQ(run.One("hostpref envelopeWallet\n")["value"], hundredths);
    // Rounding to whole hundredths takes away the floating-point error of the balance before the
    // two are compared.
    EXPECT_EQ(std::lround(run.One("state\n")["balance"].get<double>() * 100), hundredths) << "T.playerYuE";
}
