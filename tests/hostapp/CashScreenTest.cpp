// The cash screen against the desktop host app: the board's cash display
// opens it, the host's tiers fill it, the first-withdrawal gate counts real
// rewarded videos, and the request is paid from the host's coin account and
// listed in its records.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../app/DriverFixture.h"
#include "../host/WithdrawalRequestText.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "host/AndroidCallBack.h"
#include "host/HostPanels.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostWithdrawals.h"
#include "screens/TiXianPanel.h"

namespace {

// Both paths end in a slash, so a child's path can be added as it is.
constexpr const char* kScreen = "GameRoot/Canvas/TiXianPanel/";
constexpr const char* kGate = "GameRoot/Canvas/VideoCountPanel/Panel/";

}  // namespace

// At 1000 coins a unit the 450 coins show as $0.45 and cover the $0.30 tier. The request names
// that tier as 30, in hundredths, and the host takes 300 coins, which leaves 150. The gate's
// videos add no coins of their own, or the account would not end there.
TEST(CashScreen, TheGateCountsWatchedVideosThenTheHostPaysFromItsCoinsAndListsIt) {
    // The count below needs a video at each request, hence the full fill rate.
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\n");
    StarfoldGame& game = run.driver.Game();
    DesktopHost& host = *game.Desktop();
    host.Account().Credit(450);
    EXPECT_TRUE(run.Run("click GameRoot/Canvas/StarGameMainView_English/Cash\n").empty());
    // The host's tiers and the server day come back between frames (the day over the loopback network).
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The day comes over a real socket, so real time has to pass as well: each turn runs one frame
    // of a sixtieth of a second and sleeps 1 ms. The limit of 10 s turns a missing answer into
    // failed checks instead of an endless loop.
    while (game.Prefs().GetString("ServerTime_IsTiXianTiXianPanel").empty() && std::chrono::steady_clock::now() < limit) {
        game.Frame(16667);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.Run("wait 0.5\n");
    auto text = [&](const std::string& path) { return run.One("text " + path + "\n")["text"].get<std::string>(); };
    EXPECT_EQ(text(std::string(kScreen) + "Panel/Balance/Cash"), "$0.45");
    EXPECT_EQ(text(std::string(kScreen) + "Panel/Tiers/Tier0/Money"), "$0.3");
    EXPECT_EQ(run.One("state\n")["dialog"], "TiXianPanel");

    EXPECT_TRUE(run.Run("click " + std::string(kScreen) + "Panel/WithdrawBtn\nwait 0.5\n").empty());
    EXPECT_EQ(run.One("state\n")["dialog"], "VideoCountPanel");
    EXPECT_EQ(text(std::string(kGate) + "Count"), "Watch 3 more videos to withdraw $0.30");
    // "left" is what remains after the round. A round closes one video after 2 s, which keeps the
    // count at 2 - left, and then one after 5.2 s, which raises it to 3 - left: 0 and then 1 in
    // the first round.
    for (int left : {2, 1, 0}) {
        SCOPED_TRACE(left);
        // A video closed early counts nothing.
        auto answers = run.Run("click " + std::string(kGate) + "Btn\nwait 2\nclick HostApp/VideoAd/Close\nwait 3.5\n");
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(answers.empty()) << answers.front().dump();
        EXPECT_EQ(TiXianPanel::instance->thisVideoCount, 2 - left);
        // The 3.5 s after closing outlast the 3 s in which the receiver ignores a further result;
        // with a shorter wait the next video might not count.
        answers = run.Run("click " + std::string(kGate) + "Btn\nwait 5.2\nclick HostApp/VideoAd/Close\nwait 3.5\n");
        EXPECT_TRUE(answers.empty()) << answers.front().dump();
        EXPECT_EQ(game.Prefs().GetInt("thisVideoCount"), 3 - left);
        if (left > 0) {
            EXPECT_EQ(text(std::string(kGate) + "Count"),
                      "Watch " + std::to_string(left) + " more videos to withdraw $0.30");
        }
    }
    EXPECT_EQ(text(std::string(kGate) + "Btn/Label"), "Tap to withdraw");
    // Drops the calls recorded so far, the videos' among them, so that the loop below sees only
    // what this press sends.
    game.Host().TakeCalls();
    EXPECT_TRUE(run.Run("click " + std::string(kGate) + "Btn\nwait 0.6\n").empty());
    std::vector<std::string> sent;
    for (const auto& call : game.Host().TakeCalls()) {
        if (call.method == "wxtx") sent.push_back(WithoutRequestId(std::get<std::string>(call.args.at(0))));
    }
    EXPECT_EQ(sent, std::vector<std::string>{"TiXianPanel,30,6"});
    EXPECT_EQ(host.Account().Coins(), 150) << "0.30 at 1000 coins a unit";
    EXPECT_EQ(game.Prefs().GetString("SussData"), "[30]");
    EXPECT_EQ(run.One("visible\n")["visible"], nlohmann::json::array({"TiXianPanel", "SussPanel"}))
        << "the gate went with the answer";
    EXPECT_EQ(run.One("state\n")["dialog"], "SussPanel") << "the success panel stands over the screen";
    EXPECT_EQ(text(std::string(kScreen) + "SussPanel/Panel/Text"), "$0.3 paid");
    EXPECT_EQ(text(std::string(kScreen) + "Panel/Balance/Cash"), "$0.15");
    EXPECT_EQ(text(std::string(kScreen) + "Panel/Tiers/Tier0/CountBg/Count"), "Come back tomorrow")
        << "the host's counts asked again";
    EXPECT_EQ(host.Withdrawals().LeftToday("TiXianPanel", 30), 0);

    EXPECT_TRUE(run.Run("click " + std::string(kScreen) + "SussPanel/Panel/GoOn\nwait 0.6\n").empty());
    EXPECT_EQ(run.One("state\n")["dialog"], nullptr) << "the success panel closed the screen with it";
    EXPECT_EQ(game.Prefs().GetInt("SussTxCount"), 1);
    EXPECT_TRUE(run.Run("click GameRoot/Canvas/StarGameMainView_English/Cash\nwait 0.5\nclick " +
                        std::string(kScreen) + "Panel/RecordBtn\nwait 0.6\n")
                    .empty());
    EXPECT_EQ(run.One("state\n")["dialog"], "WithdrawalRecordPanel");
    const std::string row = "GameRoot/Canvas/WithdrawalRecordPanel/Panel/MoneyRecords/Rows/TxRecordRow/";
    EXPECT_EQ(text(row + "Cash"), "$0.3 cash");
    EXPECT_EQ(text(row + "Amount"), "+$0.3");
    EXPECT_EQ(text(row + "Failure"), "");
}

// The shown balance is cut to two decimals, not rounded, so 299 coins are $0.29 and the tier of
// $0.30 is short by $0.01. Rounding would show $0.30, and the screen would seem to refuse an
// amount it covers.
TEST(CashScreen, AWithdrawalTheCoinsDoNotCoverShowsTheTrueShortfallAndAsksTheHostNothing) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    // Three counted videos are stored in advance, so the press gets past the gate and meets the
    // balance check.
    run.Run("setpref thisVideoCount int 3\nwait 1\n");
    StarfoldGame& game = run.driver.Game();
    DesktopHost& host = *game.Desktop();
    // 299 coins would read as 0.30 in the host's two-decimal pattern; the host pays 0.29 of them.
    host.Account().Credit(299);
    game.Host().TakeCalls();
    run.Run("click GameRoot/Canvas/StarGameMainView_English/Cash\nwait 0.5\nclick " + std::string(kScreen) +
            "Panel/WithdrawBtn\nwait 0.5\n");
    EXPECT_EQ(run.One("text " + std::string(kScreen) + "Panel/Balance/Cash\n")["text"], "$0.29");
    EXPECT_EQ(run.One("text " + std::string(kScreen) + "FailurePanel/Panel/Content\n")["text"],
              "Your balance is short by $0.01. Tap the button below to get cash faster.");
    // A refusal must leave no trace on either side: no request goes out, and the coins, the host's
    // ledger and the game's own list stay as they were.
    for (const auto& call : game.Host().TakeCalls()) EXPECT_NE(call.method, "wxtx");
    EXPECT_EQ(host.Account().Coins(), 299);
    EXPECT_EQ(host.Account().Store().GetString(HostWithdrawals::kLedgerKey), "");
    EXPECT_EQ(game.Prefs().GetString("SussData"), "");
    EXPECT_FALSE(TiXianPanel::instance->isClickTX) << "the button takes presses";
}

// The rules can be opened by the screen's button or by "open 4", and both ways must behave alike:
// T::panelManger is 12 while they stand and -1 afterwards. The back key arrives as a host message
// to the main view and closes only the rules, not the cash screen under them.
TEST(CashScreen, TheRulesCloseOnTheBackKeyAndTheTipOpensTheHostsOwnPage) {
    DriverRun run;
    run.Run("wait 1\nclick GameRoot/Canvas/StarGameMainView_English/Cash\nwait 0.5\n");
    auto dialog = [&] { return run.One("state\n")["dialog"]; };
    for (const char* open : {"click GameRoot/Canvas/TiXianPanel/Panel/RulesBtn\n", "open 4\n"}) {
        SCOPED_TRACE(open);
        run.Run(std::string(open) + "wait 0.5\n");
        EXPECT_EQ(dialog(), "ExplainPanel");
        EXPECT_EQ(T::panelManger, 12);
        run.Run("host StarGameMainView_English onBackPressed 1\nwait 0.6\n");
        EXPECT_EQ(dialog(), "TiXianPanel");
        EXPECT_EQ(T::panelManger, -1);
    }
    // The closing "calls" takes what was recorded up to here, so calls[0] below is the first call
    // caused by the Withdraw press.
    run.Run("click GameRoot/Canvas/TiXianPanel/Panel/HostPageBtn\nwait 0.5\ncalls\n");
    EXPECT_EQ(dialog(), "TXTipPanel");
    auto calls = run.One("click GameRoot/Canvas/TXTipPanel/Panel/Withdraw\nwait 0.6\ncalls\n")["calls"];
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0]["method"], "launchCash");
    EXPECT_EQ(dialog(), "TiXianPanel");
    engine::Node* page = run.driver.Game().GetScene().Root().Find("HostApp/Page");
    EXPECT_TRUE(page && page->ActiveInHierarchy());
}

// The video button is a video offer of the receiver's flow: a press within 3 s of the last asks for nothing.
TEST(CashScreen, ItsVideoButtonAsksForOneVideoWithin3SecondsAndReportsItsPlacement) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\nclick GameRoot/Canvas/StarGameMainView_English/Cash\nwait 0.5\ncalls\n");
    run.Run("click " + std::string(kScreen) + "Panel/VideoBtn\nwait 0.5\n");
    ASSERT_TRUE(TiXianPanel::Made());
    TiXianPanel::Made()->PlayVideoEvent();  // under the host's video: the button itself is covered
    run.Run("wait 0.1\n");
    int plays = 0;
    int asked = 0;
    const nlohmann::json calls = run.One("calls\n")["calls"];
    for (const nlohmann::json& call : calls) {
        // A bool adds 0 or 1, so both lines count matching calls. The three strings in braces form
        // a JSON array, which must equal the report's arguments in full.
        plays += call["method"] == "playRewardedVideo";
        asked += call["method"] == "reportData" && call["args"] == nlohmann::json{"rewardad_play", "type", "tixian"};
    }
    EXPECT_EQ(plays, 1) << calls.dump();
    EXPECT_EQ(asked, 1);
    // The one video runs to its end and still pays out, so the ignored press has not disturbed the
    // request before it.
    run.Run("wait 5\nclick HostApp/VideoAd/Close\nwait 2\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "RewardPanel");
}

// The account starts empty, so a press on the withdraw button brings up the shortfall in both
// rows. The video is then started from the shortfall's button or from the screen's own, and is
// closed only after 5.2 s; one closed after 2 s earns nothing in the gate test above.
TEST(CashScreen, ItsVideosForCoinsCreditTheAccountAndShowTheRewardDialog) {
    for (const char* button : {"FailurePanel/Panel/GoVideo", "Panel/VideoBtn"}) {
        SCOPED_TRACE(button);
        DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
        run.Run("wait 1\nclick GameRoot/Canvas/StarGameMainView_English/Cash\nwait 0.5\nclick " + std::string(kScreen) +
                "Panel/WithdrawBtn\nwait 0.6\n");
        EXPECT_EQ(run.One("state\n")["dialog"], "FailurePanel") << "the shortfall stands over the screen";
        auto answers = run.Run("click " + std::string(kScreen) + button + "\nwait 5.2\nclick HostApp/VideoAd/Close\nwait 2\n");
        EXPECT_TRUE(answers.empty()) << answers.front().dump();
        const int coins = run.driver.Game().Desktop()->Account().Coins();
        // The exact amount is left open: at least 80 coins must arrive. As the account held none
        // before, the dialog's figure has to equal the whole balance.
        EXPECT_GE(coins, 80);
        EXPECT_EQ(run.One("state\n")["dialog"], "RewardPanel");
        EXPECT_EQ(run.One("text GameRoot/Canvas/RewardPanel/Panel/FirstMain/b_2\n")["text"], "+" + std::to_string(coins));
        // Only a video started from the shortfall itself is checked for closing it.
        if (std::string(button).starts_with("FailurePanel")) {
            engine::Node* shortfall = run.driver.Game().GetScene().Root().Find(std::string(kScreen) + "FailurePanel");
            ASSERT_TRUE(shortfall);
            EXPECT_FALSE(shortfall->ActiveInHierarchy()) << "its shortfall is out of date once the coins are in";
        }
    }
}
