// The envelope rain, the online countdown envelope and the bubble envelope on
// a running game through the desktop host app: their countdowns and labels,
// a rain's envelopes, the six online envelopes of a server day, what each
// video answer says, and every envelope credited as shown.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "../LoopbackServer.h"
#include "BonusRun.h"
#include "bonus/DJSHb.h"
#include "bonus/EnvelopeCountdown.h"
#include "bonus/HbBtn.h"
#include "bonus/RedRainPanel.h"
#include "bonus/ServerDayAsk.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

using json = nlohmann::json;

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";
const std::string kHub = std::string(kBoard) + "BonusHub/";
const std::string kSlots = kHub + "BonusHubPanel/Main/Slots/";
const std::string kRainEntry = kSlots + "Slot0/HbBtn/";
const std::string kOnlineEntry = kSlots + "Slot1/DJSHb/";
constexpr const char* kRain = "GameRoot/Canvas/RedRainPanel/";
constexpr const char* kPlain = "GameRoot/Canvas/GiveHBPanel/Panel/";
constexpr const char* kDay1 = "2027-01-05";
constexpr const char* kDay2 = "2027-01-06";
// From the press to the rain's video: the opening 2 s, the figures 3 s and "Go!" 0.8 s, the rain 5 s, 0.5 s more.
constexpr const char* kWholeRain = "wait 11.5\n";

// A cash-mode game whose host always has a video and whose server says `date`.
struct EnvelopeRun {
    AnsweringServer timeServer;
    std::optional<BonusRun> run;

    explicit EnvelopeRun(const std::string& date = kDay1, const std::string& dataDir = {}, double fillRate = 1.0) {
        Serve(date);
        run.emplace(1, [this, dataDir, fillRate](Options& o) {
            o.fillRate = fillRate;
            o.timeServer = timeServer.Url();
            if (!dataDir.empty()) o.dataDir = dataDir;
        });
        run->Run("wait 1\n");
    }
    void Serve(const std::string& date) {
        timeServer.Answer(json{{"sysTime1", "x"}, {"sysTime2", date + " 10:00:00"}}.dump());
    }
    std::vector<json> Do(const std::string& script) { return run->Run(script); }
    // The hub open, and the server's day asked by its entries answered.
    void OpenHub() {
        if (!run->Shown(kHub + "BonusHubPanel")) Do("click " + kHub + "HubBtn\nwait 0.5\n");
        ASSERT_TRUE(FramesUntilAnswered(*run));
        Do("wait 0.1\n");
    }
    void Press(const std::string& entry) {
        OpenHub();
        for (const json& answer : Do("click " + entry + "Body/Button\nwait 0.1\n")) ADD_FAILURE() << answer.dump();
    }
    std::string Dialog() {
        const json dialog = run->One("state\n")["dialog"];
        return dialog.is_null() ? "" : dialog.get<std::string>();
    }
    std::string Tip() { return AndroidCallBack::Instance->ShownTip(); }
    HostAccount& Host() { return run->driver.Game().Desktop()->Account(); }
    // Presses the plain envelope dialog's button after its countdown: its envelope is paid.
    int ClaimPlainEnvelope() {
        Do("wait 3.2\n");
        const int before = EnvelopeBalance::Hundredths();
        Do(std::string("click ") + kPlain + "DoubleBtn\nwait 0.5\n");
        return EnvelopeBalance::Hundredths() - before;
    }
    void ExpectTheBalanceEverywhere(int hundredths) {
        EXPECT_EQ(EnvelopeBalance::Hundredths(), hundredths);
        EXPECT_EQ(std::lround(T::playerYuE * 100.0f), hundredths);
        EXPECT_EQ(std::lround(std::stof(run->Pref("playerYuE")) * 100.0f), hundredths);
        EXPECT_EQ(Host().EnvelopeWallet(), hundredths);
    }
};

}  // namespace

TEST(EnvelopeCountdown, ItsLabelIsTheSecondThatIsPassingThenItRunsOut) {
    struct Case {
        int from;
        std::vector<const char*> labels;  // after each whole second; the last one with the end
    };
    for (const Case& c : {Case{300, {"5:00", "4:59", "4:58"}}, Case{61, {"1:01", "1:00", "0:59"}},
                          Case{2, {"0:02", "0:01", "0:00"}}}) {
        SCOPED_TRACE(c.from);
        EnvelopeCountdown countdown;
        countdown.Start(c.from);
        EXPECT_EQ(countdown.Label(), c.labels.front()) << "shown from the start";
        for (std::size_t second = 0; second < c.labels.size(); ++second) {
            EnvelopeCountdown::Step step = EnvelopeCountdown::Step::None;
            for (int frame = 0; frame < 60; ++frame) step = countdown.Tick(1.0f / 60.0f);
            const bool ends = second + 1 == c.labels.size() && c.from + 1 == static_cast<int>(c.labels.size());
            EXPECT_EQ(step, ends ? EnvelopeCountdown::Step::Ended : EnvelopeCountdown::Step::Second) << second;
            EXPECT_EQ(countdown.Label(), c.labels[second]) << second;
        }
        EXPECT_EQ(countdown.isStartTime, c.from > 2);
        EXPECT_EQ(countdown.Seconds(), std::max(0, c.from - static_cast<int>(c.labels.size())));
    }
}

TEST(ServerDayAsk, AServerDateIsTheWholeDateTheDailyKeysHold) {
    struct Case {
        const char* date;
        int whole;
    };
    for (const Case& c : {Case{"2027-01-05", 20270105}, Case{"1999-12-31", 19991231}, Case{"2027-1-05", 0},
                          Case{"2027-13-01", 0}, Case{"2027-01-00", 0}, Case{"2027/01/05", 0}, Case{"", 0},
                          Case{"2027-01-05 10:00", 0}, Case{"20x7-01-05", 0}}) {
        EXPECT_EQ(ServerDayAsk::WholeDate(c.date), c.whole) << c.date;
    }
}

TEST(EnvelopeRain, ARainDropsAboutTenEnvelopesThatGrantNothingThenRestartsTheCountdownAndAsksForItsVideo) {
    EnvelopeRun e;
    e.OpenHub();
    ASSERT_EQ(e.run->Text(kRainEntry + "Body/Time"), "Free");
    e.Press(kRainEntry);
    e.Do("wait 0.4\n");
    EXPECT_EQ(e.Dialog(), RedRainPanel::kName) << "the press closes the hub; state names the rain";
    EXPECT_FALSE(e.run->Shown(kHub + "BonusHubPanel"));
    EXPECT_EQ(e.run->Pref("ClickCount"), "1");
    e.Do("wait 5.8\n");  // falling now
    RedRainPanel* panel = RedRainPanel::Instance;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isStart);
    // Tapping falling envelopes opens them and counts nothing.
    engine::Node* rain = e.run->At(std::string(kRain) + "Rain");
    ASSERT_NE(rain, nullptr);
    ASSERT_GT(rain->ChildCount(), 0u);
    e.Do(std::string("click ") + kRain + "Rain/" + rain->Child(rain->ChildCount() - 1)->Name() + "\nwait 0.1\n");
    e.Do("wait 5\n");
    EXPECT_GE(panel->Spawned(), 10);
    EXPECT_LE(panel->Spawned(), 11);
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 0);
    e.Do("wait 0.5\n");
    // The countdown restarted at 300 s and the video is asked for.
    ASSERT_NE(HbBtn::instance, nullptr);
    EXPECT_FALSE(HbBtn::instance->Ready());
    EXPECT_EQ(e.run->Pref("GameTime"), "300");
    EXPECT_TRUE(e.run->Shown("HostApp/VideoAd"));
    EXPECT_EQ(e.Dialog(), RedRainPanel::kName) << "the panel waits for the video's answer";
    e.Do("wait 1\n");
    EXPECT_EQ(HbBtn::instance->TimeLabel(), "5:00");
    e.Do("wait 1\n");
    EXPECT_EQ(HbBtn::instance->TimeLabel(), "4:59");
    EXPECT_EQ(EnvelopeBalance::Hundredths(), 0) << "the rain alone pays nothing";
}

TEST(EnvelopeRain, EachAnswerToItsVideoOpensTheEnvelopeOrSaysWhatHappenedAndThePanelCloses) {
    struct Case {
        const char* answer;
        int noAdsBefore;
        const char* dialog;  // on top after the answer
        const char* tip;
    };
    for (const Case& c : {Case{"suss", 0, "GiveHBPanel", ""}, Case{"false", 2, "", "Failed to claim the reward"},
                          Case{"no ad", 0, "", "Failed to load the ad"},
                          Case{"no ad", 3, "", "Failed to load the ad"}}) {  // a fourth still says so
        SCOPED_TRACE(std::string(c.answer) + " after " + std::to_string(c.noAdsBefore));
        EnvelopeRun e;
        e.Press(kRainEntry);
        e.Do(kWholeRain);
        RedRainPanel::Instance->addnoAD = c.noAdsBefore;
        e.Do("host RedRainPanel VideoCallback [\"" + std::string(c.answer) + "\"]\nwait 0.6\n");
        EXPECT_EQ(e.Dialog(), c.dialog);
        EXPECT_EQ(e.Tip(), c.tip);
        EXPECT_EQ(RedRainPanel::Instance->addnoAD, std::string(c.answer) == "false" ? 0 : c.noAdsBefore + (*c.tip ? 1 : 0));
        EXPECT_EQ(EnvelopeBalance::Hundredths(), 0) << "the plain dialog pays when claimed";
    }
}

// The desktop host app's own answers, through the readiness check to the rain's name.
TEST(EnvelopeRain, TheDesktopHostsVideoReachesTheRainByItsName) {
    struct Case {
        const char* what;
        double fillRate;
        const char* script;  // after the rain
        const char* dialog;
        const char* tip;
    };
    for (const Case& c : {Case{"watched", 1.0, "wait 5.2\nclick HostApp/VideoAd/Close\nwait 0.6\n", "GiveHBPanel", ""},
                          Case{"closed early", 1.0, "wait 1\nclick HostApp/VideoAd/Close\nwait 0.6\n", "",
                               "Failed to claim the reward"},
                          Case{"none ready", 0.0, "wait 0.6\n", "", "Failed to load the ad"}}) {
        SCOPED_TRACE(c.what);
        EnvelopeRun e(kDay1, {}, c.fillRate);
        e.Press(kRainEntry);
        e.Do(kWholeRain + std::string(c.script));
        EXPECT_EQ(e.Dialog(), c.dialog);
        EXPECT_EQ(e.Tip(), c.tip);
    }
}

// A host's success by the button's name starts a rain, and none while one falls.
TEST(EnvelopeRain, AHostsSuccessByTheButtonsNameStartsARain) {
    EnvelopeRun e;
    e.Do("host HbBtn VideoCallback suss\nwait 0.5\n");
    EXPECT_EQ(e.Dialog(), RedRainPanel::kName);
    e.Do("wait 6\n");
    const int spawned = RedRainPanel::Instance->Spawned();
    e.Do("host HbBtn VideoCallback suss\nhost HbBtn VideoCallback [\"no ad\"]\nwait 0.1\n");
    EXPECT_GE(RedRainPanel::Instance->Spawned(), spawned) << "the falling rain goes on, not started again";
    EXPECT_TRUE(RedRainPanel::Instance->isStart);
}

TEST(EnvelopeRain, APressWhileTheCountdownRunsSaysSoAndAVideoNeverAnsweredClosesThePanelSilently) {
    EnvelopeRun e;
    e.Press(kRainEntry);
    e.Do(kWholeRain + std::string("wait 12\n"));  // the offer waits 11 s for an answer that never comes
    EXPECT_EQ(e.Dialog(), "");
    EXPECT_EQ(e.Tip(), "");
    e.Press(kRainEntry);
    EXPECT_EQ(e.Tip(), "The countdown is not over yet");
    EXPECT_EQ(e.Dialog(), "BonusHubPanel") << "a tip leaves the hub open";
}

// Mended: the end of the countdown set the rains to 0 in memory only, so a same-day relaunch found one stored and
// the button took no press until the next day.
TEST(EnvelopeRain, AfterItsCountdownRanOutTheButtonStartsARainAlsoAfterASameDayRelaunch) {
    TempDir data;
    {
        EnvelopeRun e(kDay1, data.Path().string());
        e.Press(kRainEntry);
        e.Do(kWholeRain + std::string("host RedRainPanel VideoCallback false\nwait 301\n"));
        EXPECT_TRUE(HbBtn::instance->Ready());
        EXPECT_EQ(e.run->Pref("ClickCount"), "0");
        EXPECT_EQ(e.run->Pref("GameTime"), "0");
    }
    EnvelopeRun again(kDay1, data.Path().string());
    again.Press(kRainEntry);
    EXPECT_EQ(again.Dialog(), RedRainPanel::kName);
    EXPECT_TRUE(RedRainPanel::Raining());
}

// Mended: the board's pause closes a falling rain, which then never restarted the countdown, and its one rain stayed
// counted: the button took no press for the rest of the day.
TEST(EnvelopeRain, ARainThePauseClosedGivesTheButtonItsRainBack) {
    EnvelopeRun e;
    e.Press(kRainEntry);
    e.Do("wait 7\nhost StarGameMainView_English onPause\nwait 0.5\n");
    EXPECT_EQ(e.Dialog(), "");
    EXPECT_TRUE(HbBtn::instance->Ready());
    EXPECT_EQ(e.run->Pref("ClickCount"), "0");
    e.Press(kRainEntry);
    EXPECT_TRUE(RedRainPanel::Raining());
}

// The host may pause the game while its video plays; the board's pause then closes the rain, and the watched
// video's answer still opens the envelope it was for.
TEST(EnvelopeRain, AWatchedVideoPaysAlsoWhenThePauseClosedTheRainMeanwhile) {
    EnvelopeRun e;
    e.Press(kRainEntry);
    e.Do(kWholeRain + std::string("host StarGameMainView_English onPause\nwait 0.1\n"));
    EXPECT_EQ(e.Dialog(), "") << "the pause closed the rain";
    e.Do("wait 5.1\nclick HostApp/VideoAd/Close\nwait 0.6\n");
    EXPECT_EQ(e.Dialog(), "GiveHBPanel");
    EXPECT_GT(e.ClaimPlainEnvelope(), 0);
}

TEST(EnvelopeRain, TheCountdownResumesAfterARelaunchFromWhatTheLastSecondOrThePauseStored) {
    TempDir data;
    {
        EnvelopeRun e(kDay1, data.Path().string());
        e.Press(kRainEntry);
        e.Do(kWholeRain + std::string("host RedRainPanel VideoCallback false\nwait 10.5\n"));
        EXPECT_EQ(e.run->Pref("GameTime"), "290") << "after each whole second";
        e.run->driver.Game().Pause(true);
        EXPECT_EQ(e.run->Pref("GameTime"), "290");
        e.run->driver.Game().Pause(false);
        e.Do("wait 20\n");
        EXPECT_EQ(e.run->Pref("GameTime"), "270");
    }
    {
        EnvelopeRun again(kDay1, data.Path().string());
        EXPECT_FALSE(HbBtn::instance->Ready());
        again.OpenHub();
        // Resumed at 270 when the board was made, a second or two ago.
        EXPECT_GE(HbBtn::instance->countdown.Seconds(), 267);
        EXPECT_LE(HbBtn::instance->countdown.Seconds(), 269);
        const int left = HbBtn::instance->countdown.Seconds();
        EXPECT_EQ(again.run->Text(kRainEntry + "Body/Time"), "4:" + std::to_string(left + 1 - 240))
            << "the second that is passing";
        EXPECT_FALSE(HbBtn::instance->Ready());
    }
    EnvelopeRun nextDay(kDay2, data.Path().string());
    nextDay.OpenHub();
    EXPECT_TRUE(HbBtn::instance->Ready()) << "a new server day makes it ready";
    EXPECT_EQ(nextDay.run->Pref("Day"), "20270106");
    EXPECT_EQ(nextDay.run->Pref("GameTime"), "0");
}

TEST(OnlineEnvelope, SixADayEachThroughThePlainDialogWithItsWaitThenTheSixthHidesTheButton) {
    EnvelopeRun e;
    // Today's dividend is spent, so the 41 minutes of waits credit the online envelopes alone.
    e.Do(std::string("setpref ServerTimeNow string ") + kDay1 + "\nsetpref ShengYuTime float 0\n");
    EXPECT_TRUE(DJSHb::Istance->Ready()) << "a first start is ready at once";
    int paid = 0;
    const std::vector<int> waits{60, 300, 600, 600, 900};
    for (int use = 1; use <= 6; ++use) {
        SCOPED_TRACE(use);
        e.Press(kOnlineEntry);
        EXPECT_EQ(e.Dialog(), "GiveHBPanel");
        EXPECT_EQ(e.run->Pref("Index"), std::to_string(std::min(use, 5)));
        if (use < 6) {
            const int wait = waits[static_cast<std::size_t>(use - 1)];
            EXPECT_EQ(DJSHb::Istance->TimeLabel(), std::to_string(wait / 60) + ":00");
        }
        paid += e.ClaimPlainEnvelope();
        if (use == 6) break;
        const int wait = waits[static_cast<std::size_t>(use - 1)];
        e.Press(kOnlineEntry);
        EXPECT_EQ(e.Tip(), "The countdown is not over yet");
        e.Do("wait " + std::to_string(wait + 1) + "\n");
    }
    EXPECT_GT(paid, 0);
    EXPECT_EQ(e.run->Pref("IsShow"), "false");
    e.OpenHub();
    EXPECT_FALSE(e.run->Shown(kOnlineEntry + "Body")) << "hidden for the rest of the day";
    EXPECT_TRUE(e.run->Shown(kRainEntry + "Body"));
    e.ExpectTheBalanceEverywhere(paid);
}

// Mended: "IsShow" stayed "false" over a new day, so the button came back at the first launch of the day and hid
// itself again from the second.
TEST(OnlineEnvelope, ADayAfterTheSixthEveryLaunchOffersItAgain) {
    TempDir data;
    {
        EnvelopeRun e(kDay1, data.Path().string());
        e.OpenHub();
        DJSHb::Istance->index = 5;
        e.Press(kOnlineEntry);
        EXPECT_FALSE(DJSHb::Istance->Offered());
    }
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        EnvelopeRun e(kDay2, data.Path().string());
        e.OpenHub();
        EXPECT_TRUE(e.run->Shown(kOnlineEntry + "Body"));
        EXPECT_EQ(e.run->Pref("Index"), "0");
        EXPECT_EQ(e.run->Pref("IsShow"), "true");
    }
    EnvelopeRun sameDay(kDay1, data.Path().string());
    sameDay.OpenHub();
    EXPECT_TRUE(sameDay.run->Shown(kOnlineEntry + "Body")) << "the stored day is the second now";
}

TEST(BubbleEnvelope, TheHostsBubbleOpensThePaidClaimAgainDialogAndGoes) {
    EnvelopeRun e;
    e.Do("host AndroidCallBack InsQiPao\nwait 1.5\n");
    const engine::Node* bubble = AndroidCallBack::Instance->Bubble().Bubble();
    ASSERT_NE(bubble, nullptr);
    const std::string path = "GameRoot/AndroidCallBack/BubbleParent/" + bubble->Name();
    e.Do("calls\nclick " + path + "\nwait 0.5\n");
    EXPECT_EQ(e.Dialog(), "GiveHBDoubleView");
    EXPECT_TRUE(T::isQPHB);
    EXPECT_EQ(AndroidCallBack::Instance->Bubble().Bubble(), nullptr) << "the tapped bubble is gone";
    EXPECT_TRUE(e.run->CallsTo("showRewardDialog").empty()) << "the envelope bubble asks the host for no coins";
    const int paid = EnvelopeBalance::Hundredths();
    EXPECT_GT(paid, 0) << "the claim-again dialog pays as it shows";
    e.ExpectTheBalanceEverywhere(paid);
}

// A watched video of each envelope feature pays what its dialog shows, in the game's balance, its store and the
// host's wallet alike, also when the game is killed at any frame around the payment.
TEST(EnvelopeMoney, EachFeaturesEnvelopeIsTheSameInTheBalanceTheStoreAndTheHostsWalletAfterAKillAtAnyFrame) {
    struct Case {
        const char* feature;
        std::string toTheDialog;  // from the open hub to the shown envelope
        std::string credit;       // the payment's press
    };
    const std::string claim = std::string("wait 3.2\nclick ") + kPlain + "DoubleBtn\n";
    for (const Case& c : {Case{"rain", "click " + kRainEntry + "Body/Button\n" + kWholeRain +
                                           "wait 5.1\nclick HostApp/VideoAd/Close\nwait 0.5\n", claim},
                          Case{"online", "click " + kOnlineEntry + "Body/Button\nwait 0.5\n", claim},
                          Case{"bubble", "host AndroidCallBack InsQiPao\nwait 1.5\n",
                               "click GameRoot/AndroidCallBack/BubbleParent/QPHB\n"}}) {
        SCOPED_TRACE(c.feature);
        {
            EnvelopeRun e;
            e.OpenHub();
            e.Do(c.toTheDialog + c.credit + "wait 0.5\n");
            EXPECT_GT(EnvelopeBalance::Hundredths(), 0);
            e.ExpectTheBalanceEverywhere(EnvelopeBalance::Hundredths());
        }
        for (int frames : {-1, 0, 1, 2, 30}) {  // -1: the frame before the payment's press
            SCOPED_TRACE(frames);
            TempDir data;
            EXPECT_EXIT(
                {
                    EnvelopeRun e(kDay1, data.Path().string());
                    e.OpenHub();
                    e.Do(c.toTheDialog);
                    if (frames >= 0) {
                        e.Do(c.credit + "frames " + std::to_string(frames) + "\n");
                    } else {
                        e.Do("frames 1\n");
                    }
                    std::raise(SIGKILL);
                },
                ::testing::KilledBySignal(SIGKILL), "");
            auto game = engine::PrefStore::Open(data.Path() / "prefs.db");
            auto host = engine::PrefStore::Open(data.Path() / DesktopHost::kAccountFile);
            const int stored = static_cast<int>(std::lround(game->GetFloat("playerYuE") * 100.0f));
            EXPECT_EQ(stored, host->GetInt("envelopeWallet", 0));
            EXPECT_EQ(stored > 0, frames >= 0) << "paid by the press, not before";
        }
    }
}
