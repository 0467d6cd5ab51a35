// The cash withdrawal screen driven as a player and a host would: the tiers
// from task data, the withdraw button's tips, the shortfall dialog, the
// first-withdrawal video gate, the request and its answer, the day's
// withdrawals reset by the server date.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "../LogWatch.h"
#include "../LoopbackServer.h"
#include "../app/DriverFixture.h"
#include "../host/WithdrawalRequestText.h"
#include "OpenDialogs.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "host/AndroidCallBack.h"
#include "host/HostPanels.h"
#include "hostapp/DesktopHost.h"
#include "screens/FailurePanel.h"
#include "screens/NewTxTogItme.h"
#include "screens/TiXianPanel.h"
#include "screens/VideoCountPanel.h"

namespace {

using json = nlohmann::json;

constexpr const char* kScreen = "GameRoot/Canvas/TiXianPanel";
constexpr const char* kEarlierTierTip = "Withdraw the smaller amount before this one first";
constexpr const char* kUsedUpTip = "This amount is used up for today, please come back tomorrow";

// Builds the host's task message. Money is in hundredths and the count is what is left today: {30,
// 0} is a $0.30 tier that is used up, {100, 2} a $1 tier with two withdrawals left. dump() writes
// no line breaks, which the line-based driver script relies on.
std::string Tasks(std::initializer_list<std::pair<int, int>> moneyAndCount) {
    json tasks = json::array();
    for (auto [money, count] : moneyAndCount) {
        tasks.push_back({{"CurMoney", money}, {"NeedCount", 0}, {"Status", 0}, {"TaskType", 0}, {"TotalCount", 1},
                         {"AmountType", 0}, {"getRemainTimes", count}});
    }
    return json{{"todayAlready", false}, {"TxTask", tasks}}.dump();
}

// A run with a scripted host: the coins it answers, the server date it serves.
struct CashRun {
    // Declared before the run because the run's options ask for its address, and therefore also
    // destroyed after it: the game can still send a request while it shuts down.
    AnsweringServer timeServer;
    DriverRun run;
    explicit CashRun(int coins, const char* serverDate = "2026-12-25")
        : run(1, [this](Options& o) {
              // The scripted host answers with what the "answer" lines set and keeps the calls
              // made to it, which the tests fetch with TakeCalls.
              o.host = "script";
              o.timeServer = timeServer.Url();
          }) {
        timeServer.Answer(json{{"sysTime1", "x"}, {"sysTime2", std::string(serverDate) + " 10:00:00"}}.dump());
        run.Run("answer getNumberOfDigits \"0.00\"\nanswer getMoneyUnit \"$\"\nanswer getUserCoin " +
                std::to_string(coins) + "\nwait 1\n");
        // The game asks the day once at its start: the screen's own requests come after it.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // If the request made at the start were still on its way, Open() could mistake it for the
        // screen's own. The real-time limit keeps a request that never comes from hanging the
        // test.
        while (timeServer.Paths().empty() && std::chrono::steady_clock::now() < limit) {
            // One frame of a sixtieth of a second in microseconds, so 60 calls move the game's
            // clock by one second however long they really take.
            Game().Frame(16667);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    StarfoldGame& Game() { return run.driver.Game(); }
    // Opens the screen and returns once the server date has been asked for and answered, so a test
    // starts with the day already compared. The reference is to the panel's single instance.
    TiXianPanel& Open() {
        const std::size_t asked = timeServer.Paths().size();  // the game's own start asks too
        Singleton<DialogHost>::Instance()->Open(TiXianPanel::kName);
        // The server date comes over the loopback network: frames on the virtual clock, a real wait for it only.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (timeServer.Paths().size() == asked && std::chrono::steady_clock::now() < limit) {
            Game().Frame(16667);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The loop above only shows that the request reached the server; the game still needs
        // frames to take in the answer.
        FramesUntilAnswered(run);
        run.Run("wait 0.5\n");
        return *TiXianPanel::instance;
    }
    void Task(const std::string& data) { run.Run("host AndroidCallBack onTaskCallBack " + data + "\nwait 0.1\n"); }
    // A click that works gives no answer from the driver, so any answer is reported as a failure
    // with its text.
    void Click(const std::string& part) {
        auto answer = run.Run("click " + std::string(kScreen) + "/" + part + "\nwait 0.1\n");
        for (const auto& a : answer) ADD_FAILURE() << a.dump();
    }
    // A press of the withdraw button as the player makes it, or (while it is shut) as a second tap would reach it.
    void PressWithdraw() {
        // The driver answers when the click can't be made. The handler is then called directly, so
        // the panel's own guard against a second request is tried and not just the disabled
        // button.
        auto answer = run.Run("click " + std::string(kScreen) + "/Panel/WithdrawBtn\nwait 0.1\n");
        if (!answer.empty()) TiXianPanel::instance->TiXianBtnClick();
    }
    // Gives an empty text when no tip is up, so the text of an earlier tip can't be mistaken for a
    // current one.
    std::string Tip() { return AndroidCallBack::Instance->Panels().TipShown() ? AndroidCallBack::Instance->Panels().TipText() : ""; }
    // Taking the calls empties the host's list, so the result holds only the requests since the
    // last take. The id, which differs from one request to the next, is cut off so that a test can
    // compare the whole text.
    std::vector<std::string> Withdrawals() {
        std::vector<std::string> sent;
        for (const auto& call : Game().Host().TakeCalls()) {
            if (call.method == "wxtx") sent.push_back(WithoutRequestId(std::get<std::string>(call.args.at(0))));
        }
        return sent;
    }
    std::string Pref(const char* key) { return Game().Prefs().GetString(key); }
    // A node that doesn't exist, one that is inactive and one under an inactive parent all count
    // as not shown.
    bool Shown(const std::string& path) {
        engine::Node* node = Game().GetScene().Root().Find(path);
        return node && node->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) { return run.One("text " + path + "\n")["text"]; }
};

}  // namespace

// Of the tiers 30, 100 and 500 the first is used up, so the selection goes to index 1, the first
// with a count above zero, and not simply to the first tier.
TEST(CashWithdrawal, TheFirstTierWithACountIsSelectedAndTheButtonTipsForAnEarlierOrUsedUpTier) {
    CashRun cash(100000);
    TiXianPanel& screen = cash.Open();
    cash.Task(Tasks({{30, 0}, {100, 2}, {500, 1}}));
    ASSERT_EQ(screen.newToggles.size(), 3u);
    EXPECT_EQ(screen.newClickID, 1);
    EXPECT_TRUE(screen.newToggles[1]->GetToggle()->IsOn());
    EXPECT_FALSE(screen.newToggles[0]->GetToggle()->IsOn());
    EXPECT_EQ(cash.Text(std::string(kScreen) + "/Panel/Guide"), "0 left today") << "the first tier's count";
    EXPECT_EQ(cash.Text(std::string(kScreen) + "/Panel/Tiers/Tier1/CountBg/Count"), "2 left today");
    EXPECT_FALSE(cash.Shown(std::string(kScreen) + "/Panel/Tiers/Tier0/CountBg")) << "not withdrawn today: no count";

    struct Case {
        int tier;
        const char* tip;
    };
    // Tier 2 has a withdrawal left, but tier 1 before it still has two, so the earlier one is
    // asked for first. Tier 0 has none left, which gives the other tip. Neither press may reach
    // the host.
    for (const Case& c : {Case{2, kEarlierTierTip}, Case{0, kUsedUpTip}}) {
        SCOPED_TRACE(c.tier);
        cash.Click("Panel/Tiers/Tier" + std::to_string(c.tier));
        EXPECT_EQ(screen.newClickID, c.tier);
        cash.Click("Panel/WithdrawBtn");
        EXPECT_EQ(cash.Tip(), c.tip);
        EXPECT_TRUE(cash.Withdrawals().empty());
        // Gives the tip time to go, so the next case can't read the one before.
        cash.run.Run("wait 2.5\n");
    }
}

// Only the day decides: a stored date equal to the server's keeps the list of withdrawn amounts,
// while an older or empty one clears it. In each case the server's day is stored, without the time
// of day that came with it.
TEST(CashWithdrawal, TheDaysWithdrawalsFollowTheServerDate) {
    struct Case {
        const char* storedDate;
        const char* label;  // the used-up tier's count label; empty: hidden
        const char* sussData;
    };
    for (const Case& c : {Case{"2026-12-25", "Come back tomorrow", "[30,100]"},
                          Case{"2026-12-24", "", ""},
                          Case{"", "", ""}}) {
        SCOPED_TRACE(c.storedDate);
        CashRun cash(100000, "2026-12-25");
        // Both values have to be stored before the screen opens, because it compares them with the
        // server date while it is opening.
        cash.Game().Prefs().SetString("ServerTime_IsTiXianTiXianPanel", c.storedDate);
        cash.Game().Prefs().SetString("SussData", "[30,100]");
        TiXianPanel& screen = cash.Open();
        cash.Task(Tasks({{30, 0}, {500, 1}}));
        EXPECT_EQ(cash.Pref("SussData"), c.sussData);
        EXPECT_EQ(cash.Pref("ServerTime_IsTiXianTiXianPanel"), "2026-12-25");
        // isTrue is set when the stored day was not the server's day, which is when the list was
        // cleared.
        EXPECT_EQ(screen.isTrue, std::string(c.storedDate) != "2026-12-25");
        const std::string frame = std::string(kScreen) + "/Panel/Tiers/Tier0/CountBg";
        // An empty label in the table stands for a hidden count, so its first character decides
        // which of the two is expected.
        EXPECT_EQ(cash.Shown(frame), *c.label != '\0');
        if (*c.label) {
            EXPECT_EQ(cash.Text(frame + "/Count"), c.label);
        }
    }
}

TEST(CashWithdrawal, AServerTimeThatFailsIsAskedAgainEveryFifthOfASecond) {
    CashRun cash(0);
    // Set only after the constructor has seen the game's first request, so the failures fall on
    // the requests the screen makes.
    cash.timeServer.Answer("", 500);
    Singleton<DialogHost>::Instance()->Open(TiXianPanel::kName);
    // Frames on the virtual clock; the real waits only let each loopback request finish.
    auto until = [&](const std::function<bool()>& done) {
        int frames = 0;
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            cash.Game().Frame(16667);
            ++frames;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return frames;
    };
    // Requests are counted from here, so those sent earlier don't enter the rate below.
    const std::size_t atStart = cash.timeServer.Paths().size();
    const int frames = until([&] { return cash.timeServer.Paths().size() >= atStart + 10; });
    const std::size_t asked = cash.timeServer.Paths().size() - atStart;
    ASSERT_GE(asked, 10u) << "asked again after each failure";
    // The limit is game time divided by the retry interval, plus one for a request that was
    // already due when counting began. For example, 120 frames are 2 s, which allows 2 / 0.2 + 1 =
    // 11 requests.
    EXPECT_LE(static_cast<double>(asked), frames / 60.0 / TiXianPanel::kServerTimeRetrySeconds + 1.0)
        << "at most once per 0.2 s of game time, over " << frames << " frames";
    cash.timeServer.Answer(json{{"sysTime2", "2026-12-25 08:00:00"}}.dump());
    // The stored date is the sign that the good answer has been taken in; the request arriving at
    // the server would be too early.
    until([&] { return cash.Pref("ServerTime_IsTiXianTiXianPanel") == "2026-12-25"; });
    EXPECT_EQ(cash.Pref("ServerTime_IsTiXianTiXianPanel"), "2026-12-25");
    const std::size_t after = cash.timeServer.Paths().size();
    // Two seconds hold ten retry intervals, so a retry that went on would show in the count.
    cash.run.Run("wait 2\n");
    EXPECT_EQ(cash.timeServer.Paths().size(), after) << "no more once answered";
}

// The shortfall is looked at before the video gate, and the gate before the request. At 299 coins
// the shortfall shows with the videos watched and without them; at 300 the cash equals the tier
// and only the videos are wanting.
TEST(CashWithdrawal, CashBelowTheTierShowsTheShortfallOtherwiseTheGateOrTheRequest) {
    // Cash in hundredths is coins / 10 at 1000 coins a unit.
    struct Case {
        const char* name;
        int coins;
        int gateVideosWatched;
        bool shortfall, gate, request;
        const char* cashShown;
    };
    // A coin short of a hundredth is no hundredth: 299 coins hold $0.29, whatever the pattern would round to.
    for (const Case& c : {Case{"one below", 290, 0, true, false, false, "$0.29"},
                          Case{"a coin below, videos watched", 299, 3, true, false, false, "$0.29"},
                          Case{"a coin below, videos to watch", 299, 0, true, false, false, "$0.29"},
                          Case{"equal, videos to watch", 300, 0, false, true, false, "$0.3"},
                          Case{"above, videos watched", 400, 3, false, false, true, "$0.4"}}) {
        SCOPED_TRACE(c.name);
        CashRun cash(c.coins);
        // Three watched videos open the gate. The count is stored before the screen opens, so the
        // press finds it in place.
        cash.Game().Prefs().SetInt("thisVideoCount", c.gateVideosWatched);
        cash.Open();
        EXPECT_EQ(cash.Text(std::string(kScreen) + "/Panel/Balance/Cash"), c.cashShown);
        cash.Task(Tasks({{30, 1}, {100, 1}}));
        // Throws away the calls made while starting and opening, so that only the press below is
        // judged.
        cash.Game().Host().TakeCalls();
        cash.Click("Panel/WithdrawBtn");
        cash.run.Run("wait 0.5\n");
        EXPECT_EQ(cash.Shown(std::string(kScreen) + "/FailurePanel"), c.shortfall);
        EXPECT_EQ(cash.Shown("GameRoot/Canvas/VideoCountPanel"), c.gate);
        EXPECT_EQ(cash.Withdrawals(), c.request ? std::vector<std::string>{"TiXianPanel,30,6"}
                                                : std::vector<std::string>{});
        if (c.shortfall) {
            // All three short cases read the same: 290 and 299 coins both make 29 whole
            // hundredths, one below the tier of 30.
            EXPECT_EQ(cash.Text(std::string(kScreen) + "/FailurePanel/Panel/Content"),
                      "Your balance is short by $0.01. Tap the button below to get cash faster.");
        }
        if (c.gate) {
            EXPECT_EQ(cash.Text("GameRoot/Canvas/VideoCountPanel/Panel/Count"), "Watch 3 more videos to withdraw $0.30");
        }
    }
}

// 300 coins are just enough for the tier of 30 and no video has been watched, so the press opens
// the gate dialog.
TEST(CashWithdrawal, AGateVideoWatchedAfterItsRequestTimedOutStillCounts) {
    CashRun cash(300);
    cash.Open();
    cash.Task(Tasks({{30, 1}, {100, 1}}));
    cash.Click("Panel/WithdrawBtn");
    // The ad counts as ready but the host sends no reward, so the 10.5 s outlast the panel's wait
    // and it gives up with the tip.
    cash.run.Run("answer isRewardAdReady true\nclick GameRoot/Canvas/VideoCountPanel/Panel/Btn\nwait 10.5\n");
    ASSERT_EQ(cash.Tip(), "The video was not watched to the end: it does not count");
    // The reward comes after the panel has given up. The count still goes from 0 to 1, so the
    // dialog asks for two more videos.
    cash.run.Run("host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 0.5\n");
    EXPECT_EQ(cash.Game().Prefs().GetInt("thisVideoCount", 0), 1) << "the player watched it";
    EXPECT_EQ(cash.Text("GameRoot/Canvas/VideoCountPanel/Panel/Count"), "Watch 2 more videos to withdraw $0.30");
    // The same reward again, and then the panel's own callback, belong to no further press, so the
    // count has to stay at 1.
    cash.run.Run("host AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 4\nhost VideoCountPanel VideoCallback suss\nwait 0.5\n");
    EXPECT_EQ(cash.Game().Prefs().GetInt("thisVideoCount", 0), 1) << "once";
}

// 30 coins are 3 hundredths and the tier is 9, so 6 hundredths are missing, written as 0.06. The
// two locales check the wording on either side of the number.
TEST(CashWithdrawal, AShortfallOf900WithCash3Reads006) {
    for (const char* locale : {"zh_CN", "en_US"}) {
        SCOPED_TRACE(locale);
        AnsweringServer time;
        // Built by hand and not as a CashRun, which has already run its first second by the time a
        // test gets it: the language has to be answered before that.
        DriverRun run(1, [&](Options& o) {
            o.host = "script";
            o.timeServer = time.Url();
        });
        run.Run("answer getLanguage \"" + std::string(locale) +
                "\"\nanswer getNumberOfDigits \"0.00\"\nanswer getUserCoin 30\nanswer getMoneyUnit \"$\"\nwait 1\n");
        Singleton<DialogHost>::Instance()->Open(TiXianPanel::kName);
        run.Run("host AndroidCallBack onTaskCallBack " + Tasks({{9, 1}}) + "\nwait 0.1\n");
        EXPECT_EQ(TiXianPanel::instance->GetNoTiXian(), "900");
        run.Run("click GameRoot/Canvas/TiXianPanel/Panel/WithdrawBtn\nwait 0.5\n");
        const std::string text = run.One("text GameRoot/Canvas/TiXianPanel/FailurePanel/Panel/Content\n")["text"];
        EXPECT_NE(text.find(std::string(locale) == "zh_CN" ? "还差0.06元即可提现" : "$0.06"), std::string::npos) << text;
    }
}

// Each case plays its steps in order on a fresh game. The amount is credited to the tier the
// request was made for, even if another tier is selected or the screen is closed when the answer
// comes.
TEST(CashWithdrawal, OneRequestWhilePendingAndEachAnswerCountsOnceForTheTierRequested) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // "press", "answer suss", "answer <text>", "choose N", "close"
        std::size_t requests;
        const char* sussData;
        bool buttonEnabled;
    };
    // The last column follows from the last step: a press leaves a request pending and the button
    // shut, while an answer opens it again. After a refusal the second press is a new request, so
    // that case counts two.
    for (const Case& c : {
             Case{"pressed twice", {"press", "press"}, 1, "", false},
             Case{"answered twice", {"press", "answer suss", "answer suss"}, 1, "[30]", true},
             Case{"another tier chosen while pending", {"press", "choose 1", "answer suss"}, 1, "[30]", true},
             Case{"answered after the screen closed", {"press", "close", "answer suss", "answer suss"}, 1, "[30]", true},
             Case{"an answer nobody asked for", {"answer suss"}, 0, "", true},
             Case{"refused, then pressed again", {"press", "answer Not enough coins", "press"}, 2, "", false},
         }) {
        SCOPED_TRACE(c.name);
        CashRun cash(100000);
        // Three videos watched and plenty of coins keep the gate and the shortfall dialog out of
        // the way, so a press leads straight to a request.
        cash.Game().Prefs().SetInt("thisVideoCount", 3);
        TiXianPanel& screen = cash.Open();
        cash.Task(Tasks({{30, 1}, {100, 1}}));
        cash.Game().Host().TakeCalls();
        int successDialogs = 0;
        for (const std::string& step : c.steps) {
            if (step == "press") cash.PressWithdraw();
            // The steps and checks after a close go on using `screen`, so the panel has to outlive
            // being closed and still take answers.
            if (step == "close") cash.Click("Panel/BackBtn");
            // "choose " and "answer " are both seven characters long, so substr(7) gives the
            // tier's number here and the answer's text below.
            if (step.starts_with("choose ")) cash.Click("Panel/Tiers/Tier" + step.substr(7));
            if (step.starts_with("answer ")) {
                // Read before the answer is sent, because taking the answer clears the flag. A
                // second "suss" then finds nothing pending and isn't counted.
                const bool wasPending = screen.isClickTX;
                cash.run.Run("host TiXianPanel onTXCallBack " + step.substr(7) + "\nwait 0.5\n");
                if (wasPending && step == "answer suss") ++successDialogs;
            }
        }
        EXPECT_EQ(cash.Withdrawals().size(), c.requests);
        EXPECT_EQ(cash.Pref("SussData"), c.sussData);
        EXPECT_EQ(screen.isClickTX, !c.buttonEnabled);
        EXPECT_LE(successDialogs, 1);
    }
}

// The last "wxtx" request's id.
std::string LastRequestId(StarfoldGame& game) {
    // Takes the calls out of the host's list, so a second use finds only newer requests. Stays
    // empty if none was sent.
    std::string id;
    for (const auto& call : game.Host().TakeCalls()) {
        if (call.method != "wxtx") continue;
        const std::string request = std::get<std::string>(call.args.at(0));
        // The id is what follows the last comma of the request, so an id must not hold a comma
        // itself.
        id = request.substr(request.rfind(',') + 1);
    }
    return id;
}

TEST(CashWithdrawal, AnUnansweredRequestOpensTheButtonAfterAMinuteAndItsLateAnswerCountsOnce) {
    CashRun cash(100000);
    cash.Game().Prefs().SetInt("thisVideoCount", 3);
    TiXianPanel& screen = cash.Open();
    // The tier of 30 has two withdrawals left, so it can still be asked for a second time.
    cash.Task(Tasks({{30, 2}, {100, 1}}));
    cash.Game().Host().TakeCalls();
    const std::string line = std::string(kScreen) + "/Panel/Pending";
    cash.Click("Panel/WithdrawBtn");
    const std::string first = LastRequestId(cash.Game());
    ASSERT_FALSE(first.empty());
    // Together with the 0.1 s of the click this comes to about 59.8 s, just inside the minute; the
    // 0.3 s further down carries it past 60.
    cash.run.Run("wait 59.7\n");
    EXPECT_TRUE(screen.isClickTX) << "still waiting within the minute";
    EXPECT_EQ(cash.Text(line), "Waiting for the answer to your request");
    cash.run.Run("wait 0.3\n");
    EXPECT_FALSE(screen.isClickTX) << "the button opens";
    EXPECT_TRUE(cash.Shown(line));
    EXPECT_EQ(cash.Text(line), "No answer yet. You can ask again");
    cash.Click("Panel/WithdrawBtn");
    const std::string second = LastRequestId(cash.Game());
    EXPECT_FALSE(second.empty()) << "asked anew";
    // The ids have to differ, or the late answer to the first request could not be told from an
    // answer to the second.
    EXPECT_NE(second, first);
    EXPECT_EQ(cash.Text(line), "Waiting for the answer to your request");
    // The first request's answer, late, then again.
    for (int i = 0; i < 2; ++i) {
        // A list of the result and the id says which request is answered. The first pass credits
        // the 30; the repeat finds that id already settled and must leave the second request
        // waiting.
        cash.run.Run("host TiXianPanel onTXCallBack " + json::array({"suss", first}).dump() + "\nwait 0.5\n");
    }
    EXPECT_EQ(cash.Pref("SussData"), "[30]");
    EXPECT_TRUE(cash.Shown(std::string(kScreen) + "/SussPanel"));
    EXPECT_TRUE(screen.isClickTX) << "the second still waits";
    cash.run.Run("host TiXianPanel onTXCallBack " + json::array({"suss", second}).dump() + "\nwait 0.5\n");
    EXPECT_FALSE(screen.isClickTX);
    EXPECT_FALSE(cash.Shown(line)) << "nothing left unanswered";
    // The second success is for the same amount, and the list holds an amount once however often
    // it is withdrawn.
    EXPECT_EQ(cash.Pref("SussData"), "[30]");
}

// This run keeps the desktop host with its own account, because the savings must really grow from
// the video and not from a scripted answer.
TEST(CashWithdrawal, TheSavingsLineFollowsAVideosRewardWhileTheScreenIsOpen) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\nclick GameRoot/Canvas/StarGameMainView_English/Cash\nwait 0.5\n");
    const std::string savings = std::string(kScreen) + "/Panel/Savings";
    DesktopHost& host = *run.driver.Game().Desktop();
    ASSERT_EQ(host.Account().TomorrowCoins(), 0);
    // Plays the whole path of a reward: start the video, let it run until it can be closed, then
    // accept the reward panel. Each wait lets one stage finish before the next click needs its
    // button.
    run.Run("click " + std::string(kScreen) + "/Panel/VideoBtn\nwait 5.2\nclick HostApp/VideoAd/Close\nwait 3.2\n"
            "click GameRoot/Canvas/RewardPanel/Panel/OK\nwait 2.5\n");
    // The amount is read from the account and not fixed here, so the line is checked against
    // whatever the reward turned out to be.
    const int tomorrow = host.Account().TomorrowCoins();
    ASSERT_GT(tomorrow, 0) << "the reward filled the savings bag";
    EXPECT_EQ(run.One("text " + savings + "\n")["text"],
              "Log in tomorrow to claim the " + std::to_string(tomorrow) + " coins in your savings bag");
}

// An answer other than "suss" is a refusal, and its whole text, spaces and colon included, becomes
// the tip. The short wait reads it while it is still up.
TEST(CashWithdrawal, TheRefusalsReasonIsTheTip) {
    CashRun cash(100000);
    cash.Game().Prefs().SetInt("thisVideoCount", 3);
    cash.Open();
    cash.Task(Tasks({{30, 1}}));
    cash.Click("Panel/WithdrawBtn");
    cash.run.Run("host TiXianPanel onTXCallBack Not enough coins: 0.30 needs 300 coins\nwait 0.1\n");
    EXPECT_EQ(cash.Tip(), "Not enough coins: 0.30 needs 300 coins");
    EXPECT_EQ(cash.Pref("SussData"), "");
    EXPECT_FALSE(cash.Shown(std::string(kScreen) + "/SussPanel"));
}

// The stored list may belong to today or to an earlier day, and until the server date comes the
// screen can't tell. So 30 joins the stored 100 at first; once the date is known, the 100 is
// dropped if it was of another day, while the 30, withdrawn since the screen opened, stays.
TEST(CashWithdrawal, AWithdrawalMadeBeforeTheServerDateCameIsKeptForToday) {
    struct Case {
        const char* storedDate;
        const char* beforeTheDate;  // "SussData" once the withdrawal is in
        const char* afterTheDate;
    };
    for (const Case& c : {Case{"2026-12-25", "[30,100]", "[30,100]"}, Case{"2026-12-24", "[30,100]", "[30]"}}) {
        SCOPED_TRACE(c.storedDate);
        CashRun cash(100000);
        // The date fails from here on, after the game's start but before the screen opens, so the
        // screen has no day to compare with until a good answer is set below.
        cash.timeServer.Answer("", 500);
        cash.Game().Prefs().SetString("ServerTime_IsTiXianTiXianPanel", c.storedDate);
        cash.Game().Prefs().SetString("SussData", "[100]");
        cash.Game().Prefs().SetInt("thisVideoCount", 3);
        TiXianPanel& screen = cash.Open();
        // The tier of 100 has no count left, so the tier of 30 is the one selected when the button
        // is pressed.
        cash.Task(Tasks({{30, 1}, {100, 0}}));
        cash.Click("Panel/WithdrawBtn");
        cash.run.Run("host TiXianPanel onTXCallBack suss\nwait 0.1\n");
        EXPECT_EQ(cash.Pref("SussData"), c.beforeTheDate) << "nothing of the stored list is dropped before the date";
        cash.timeServer.Answer(json{{"sysTime2", "2026-12-25 12:00:00"}}.dump());
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The stored date changes only in the second case. In the first it is equal from the
        // beginning and the loop ends at once, so the half second after it gives the answer time
        // to arrive.
        while (cash.Pref("ServerTime_IsTiXianTiXianPanel") != "2026-12-25" && std::chrono::steady_clock::now() < limit) {
            cash.Game().Frame(16667);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        cash.run.Run("wait 0.5\n");
        EXPECT_EQ(cash.Pref("SussData"), c.afterTheDate);
        // The list the panel works with has to agree with the stored one: the 30 is in both.
        EXPECT_NE(std::find(screen.sussMoney.begin(), screen.sussMoney.end(), 30), screen.sussMoney.end());
    }
}

TEST(CashWithdrawal, TheRecordsShowTheHostsListNewestFirstAndItsCoinRecords) {
    CashRun cash(0);
    cash.Open();
    const std::string panel = "GameRoot/Canvas/WithdrawalRecordPanel/Panel/";
    const std::string rows = panel + "MoneyRecords/Rows/TxRecordRow/";
    struct Case {
        const char* name;
        std::string data;
        bool empty;
        const char* cash;    // the newest row
        const char* amount;
        const char* failure;
    };
    // The older record is paid and the newer one is not. The newer must come first, as "$1 cash"
    // for 100 hundredths, with "+$0" because nothing has been paid out yet and its state given as
    // the reason.
    const std::string two = json{{"TxRecord",
                                  {{{"Id", 1}, {"Method", "coins"}, {"Time", "2026-12-24 10:00:00"}, {"Money", 30},
                                    {"TaskState", "已经支付"}},
                                   {{"Id", 2}, {"Method", "coins"}, {"Time", "2026-12-25 10:00:00"}, {"Money", 100},
                                    {"TaskState", "Under review"}}}}}
                                .dump();
    // The first two cases hold no usable record, one because it is too short and the other because
    // it is no JSON. Both must open the panel with its empty notice.
    for (const Case& c : {Case{"five characters or fewer", "{}", true, "", "", ""},
                          Case{"not record data", "not record data at all", true, "", "", ""},
                          Case{"an unpaid record last", two, false, "$1 cash", "+$0", "Under review"}}) {
        SCOPED_TRACE(c.name);
        cash.run.Run("host TiXianPanel onRecordCallBack " + c.data + "\nwait 0.6\n");
        EXPECT_EQ(cash.run.One("state\n")["dialog"], "WithdrawalRecordPanel");
        EXPECT_EQ(cash.Shown(panel + "MoneyRecords/Empty"), c.empty);
        if (!c.empty) {
            // The rows share one name, so this path reaches the first of them, the newest.
            EXPECT_EQ(cash.Text(rows + "Cash"), c.cash) << "the last record first";
            EXPECT_EQ(cash.Text(rows + "Amount"), c.amount);
            EXPECT_EQ(cash.Text(rows + "Failure"), c.failure);
            EXPECT_EQ(cash.Text(rows + "Time"), "2026-12-25 10:00:00");
        }
    }
    // One text, a JSON list (the driver reads a bare list as several texts).
    const json coins = json::array({{{"rewardType", 1}, {"totalReward", 120}, {"impReward", 100}, {"clickReward", 20},
                                     {"installReward", 0}}});
    cash.run.Run("host TiXianPanel RecordCallBack " + json::array({coins.dump()}).dump() + "\nwait 0.1\n");
    // The coin rows are looked at only after their tab is open. An empty answer means the click
    // went through.
    EXPECT_TRUE(cash.run.Run("click " + panel + "Tabs/CoinTab\nwait 0.1\n").empty());
    EXPECT_FALSE(cash.Shown(panel + "MoneyRecords"));
    EXPECT_FALSE(cash.Shown(panel + "CoinRecords/Empty"));
    EXPECT_EQ(cash.Text(panel + "CoinRecords/Rows/TxRecordRow/Cash"), "+120 coins");
}

namespace {

// The shape a field ought to have; it decides which values count as wrong for it.
enum class Kind { Number, Text, List };

// Values of every other shape than a field's own, and a missing field (nullopt).
std::vector<std::pair<std::string, std::optional<json>>> WrongValues(Kind kind) {
    // Wrong for each kind of field. The number beyond 64 bits is 2^64 - 1, one that an unsigned
    // 64-bit integer can hold but a signed one can't.
    std::vector<std::pair<std::string, std::optional<json>>> values{
        {"a fraction", json(0.5)},
        {"null", json(nullptr)},
        {"a record", json{{"Money", 30}}},
        {"a boolean", json(true)},
        {"a huge number", json(1e300)},
        {"a number beyond 64 bits", json::parse("18446744073709551615")},
        {"missing", std::nullopt},
    };
    // A field's own shape is left out, so a number field gets a list and a text but no plain
    // number. The text "30" checks that digits in quotes are not taken for an amount.
    if (kind != Kind::List) values.emplace_back("a list", json::array({30}));
    if (kind != Kind::Text) values.emplace_back("a text", json("30"));
    if (kind != Kind::Number) values.emplace_back("a number", json(5));
    // 99,999,999,999 is a whole number but above 2,147,483,647, the largest 32-bit int, so cutting
    // it down would show an amount the host never sent.
    if (kind == Kind::Number) values.emplace_back("a number beyond an int", json(99'999'999'999LL));
    // Of the right type but 1000 characters long, so this one is refused for its length.
    if (kind == Kind::Text) values.emplace_back("a text longer than a field", json(std::string(1000, '9')));
    return values;
}

// Works on its own copy of the record, so the good samples can be used again for the next value.
// No value means the field is taken out altogether.
json WithField(json record, const std::string& field, const std::optional<json>& value) {
    if (value) {
        record[field] = *value;
    } else {
        record.erase(field);
    }
    return record;
}

}  // namespace

// Each field the cash screen reads from the host's JSON, given every wrong shape: the game goes on, logs the field
// and falls back without showing an amount the host did not state.
TEST(CashWithdrawal, EveryHostJsonFieldOfAnotherTypeIsLoggedWithASoundFallback) {
    // One game takes all the values in turn, so each message must fully replace what the one
    // before it left on the screen.
    CashRun cash(100000);
    TiXianPanel& screen = cash.Open();
    const json goodTask{{"CurMoney", 30}, {"NeedCount", 0}, {"Status", 0}, {"TaskType", 0},
                        {"TotalCount", 1}, {"AmountType", 0}, {"getRemainTimes", 1}};
    // A sound tier sent next to the spoilt one, so the checks also show that one bad entry doesn't
    // take the others with it.
    const json secondTask = WithField(WithField(goodTask, "CurMoney", json(100)), "getRemainTimes", json(2));
    const json goodRecord{{"Id", 1}, {"Method", "coins"}, {"Time", "2026-12-25 10:00:00"}, {"Money", 30},
                          {"TaskState", "已经支付"}};
    const json goodCoins{{"rewardType", 1}, {"totalReward", 120}, {"impReward", 100}, {"clickReward", 20},
                         {"installReward", 0}};
    const std::string panel = "GameRoot/Canvas/WithdrawalRecordPanel/Panel/";
    const std::string row = panel + "MoneyRecords/Rows/TxRecordRow/";

    // `send` puts the value into an otherwise good message and hands it to the game; `check` then
    // looks at what the screen made of it. The two run as a pair, because the check reads the
    // state the message has just left.
    struct Field {
        const char* name;
        Kind kind;
        std::function<void(const std::optional<json>&)> send;
        std::function<void()> check;  // the fallback
    };
    const Field fields[] = {
        {"CurMoney", Kind::Number,
         [&](const std::optional<json>& v) {
             cash.Task(json{{"todayAlready", false},
                            {"TxTask", {WithField(goodTask, "CurMoney", v), secondTask}}}.dump());
         },
         [&] {
             ASSERT_EQ(screen.newToggles.size(), 1u) << "a tier without a stated amount is not offered";
             EXPECT_EQ(screen.newToggles[0]->money, 100);
         }},
        {"getRemainTimes", Kind::Number,
         [&](const std::optional<json>& v) {
             cash.Task(json{{"todayAlready", false},
                            {"TxTask", {WithField(goodTask, "getRemainTimes", v), secondTask}}}.dump());
         },
         [&] {
             ASSERT_EQ(screen.newToggles.size(), 2u);
             EXPECT_EQ(screen.newToggles[0]->canCount, 0) << "no count read: none left today";
             // With the first tier's count read as 0, the second is the first one that has any
             // left, so it is selected.
             EXPECT_EQ(screen.newClickID, 1);
         }},
        {"TxTask", Kind::List,
         [&](const std::optional<json>& v) { cash.Task(WithField(json{{"todayAlready", false}}, "TxTask", v).dump()); },
         [&] { EXPECT_TRUE(screen.newToggles.empty()); }},
        {"Money", Kind::Number,
         [&](const std::optional<json>& v) {
             cash.run.Run("host TiXianPanel onRecordCallBack " +
                          json{{"TxRecord", {WithField(goodRecord, "Money", v)}}}.dump() + "\nwait 0.6\n");
         },
         [&] { EXPECT_TRUE(cash.Shown(panel + "MoneyRecords/Empty")) << "a record without its amount is not shown"; }},
        {"Time", Kind::Text,
         [&](const std::optional<json>& v) {
             cash.run.Run("host TiXianPanel onRecordCallBack " +
                          json{{"TxRecord", {WithField(goodRecord, "Time", v)}}}.dump() + "\nwait 0.6\n");
         },
         [&] {
             // Only the time is lost. The row still shows its 30 hundredths as cash and as paid.
             EXPECT_EQ(cash.Text(row + "Cash"), "$0.3 cash");
             EXPECT_EQ(cash.Text(row + "Amount"), "+$0.3");
             EXPECT_EQ(cash.Text(row + "Time"), "");
         }},
        {"TaskState", Kind::Text,
         [&](const std::optional<json>& v) {
             cash.run.Run("host TiXianPanel onRecordCallBack " +
                          json{{"TxRecord", {WithField(goodRecord, "TaskState", v)}}}.dump() + "\nwait 0.6\n");
         },
         [&] {
             EXPECT_EQ(cash.Text(row + "Amount"), "+$0") << "a state that does not say paid is no payment";
             EXPECT_EQ(cash.Text(row + "Failure"), "");
         }},
        {"TxRecord", Kind::List,
         [&](const std::optional<json>& v) {
             // The extra field keeps the message longer than five characters even when the list is
             // missing, so it isn't passed over as an empty answer and the missing field gets
             // logged.
             cash.run.Run("host TiXianPanel onRecordCallBack " + WithField(json{{"Other", 123456}}, "TxRecord", v).dump() +
                          "\nwait 0.6\n");
         },
         [&] { EXPECT_TRUE(cash.Shown(panel + "MoneyRecords/Empty")); }},
        {"totalReward", Kind::Number,
         [&](const std::optional<json>& v) {
             const json list = json::array({WithField(goodCoins, "totalReward", v)});
             // Encoded twice: the list becomes a text, and that text the single entry of an outer
             // list, so the driver passes it on as one argument.
             cash.run.Run("host TiXianPanel RecordCallBack " + json::array({list.dump()}).dump() + "\nwait 0.1\n");
             EXPECT_TRUE(cash.run.Run("click " + panel + "Tabs/CoinTab\nwait 0.1\n").empty());
         },
         [&] { EXPECT_TRUE(cash.Shown(panel + "CoinRecords/Empty")) << "a coin record without its total is not shown"; }},
    };
    for (const Field& field : fields) {
        for (const auto& [shape, value] : WrongValues(field.kind)) {
            SCOPED_TRACE(std::string(field.name) + " as " + shape);
            // Looks for the field's name in quotes. It is made before the value is sent and lives
            // for one pass, so a line logged for an earlier value can't count for this one.
            LogWatch logged("\"" + std::string(field.name) + "\"");
            field.send(value);
            // An ASSERT inside `check` returns only from that lambda, so the remaining values are
            // still tried after a failure.
            field.check();
            EXPECT_FALSE(logged.seen.empty()) << "a log line names the field";
            EXPECT_TRUE(cash.run.One("state\n").contains("view")) << "the game goes on";
        }
    }
}

// A number, a text, a null and an empty list stand where records belong. The one good task gives
// only its amount and count, so the other fields may be absent.
TEST(CashWithdrawal, EntriesThatAreNoRecordsAreSkippedAndTheRestShown) {
    CashRun cash(100000);
    TiXianPanel& screen = cash.Open();
    cash.Task(json{{"todayAlready", false},
                   {"TxTask", {5, "x", nullptr, json::array(), {{"CurMoney", 100}, {"getRemainTimes", 1}}}}}.dump());
    ASSERT_EQ(screen.newToggles.size(), 1u);
    EXPECT_EQ(screen.newToggles[0]->money, 100);
    const std::string panel = "GameRoot/Canvas/WithdrawalRecordPanel/Panel/";
    // The good record stands first here and the newest is shown first, so the entries that are no
    // records come before it in the order of display and must not stop it from appearing.
    cash.run.Run("host TiXianPanel onRecordCallBack " +
                 json{{"TxRecord", {{{"Money", 100}, {"Time", "t"}, {"TaskState", "已经支付"}}, 7, "x", nullptr}}}.dump() +
                 "\nwait 0.6\n");
    EXPECT_EQ(cash.Text(panel + "MoneyRecords/Rows/TxRecordRow/Cash"), "$1 cash");
    // In turn a bare number, a record where a list belongs, a list without a single record, and a
    // text that is no JSON. Each must leave the coin tab with its empty notice.
    for (const char* coins : {"5", "{\"totalReward\":5}", "[5,\"x\",null]", "not json"}) {
        SCOPED_TRACE(coins);
        cash.run.Run("host TiXianPanel RecordCallBack " + json::array({coins}).dump() + "\nwait 0.1\n");
        EXPECT_TRUE(cash.run.Run("click " + panel + "Tabs/CoinTab\nwait 0.1\n").empty());
        EXPECT_TRUE(cash.Shown(panel + "CoinRecords/Empty"));
    }
}
