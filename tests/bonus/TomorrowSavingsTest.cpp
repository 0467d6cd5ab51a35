// Tomorrow's savings: the host's "getTomorrowCoins" and their cash in the
// host's currency, asked again while the panel shows; its video's coins are
// the host's, shown by the reward dialog.
#include <gtest/gtest.h>

#include <string>

#include "BonusRun.h"
#include "CashDayRun.h"
#include "host/AndroidCallBack.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

const std::string kPanel = std::string(CashDayRun::kBoard) + "ToromrrowPanel/Panel/";

}  // namespace

TEST(TomorrowSavings, ShowsTheHostsSavedCoinsAndTheirCashWithTheHostsCurrencyFirst) {
    struct Case {
        const char* coins;
        const char* unit;
        const char* cash;
    };
    // The scene's rate: 1000 coins a unit.
    for (const Case& c : {Case{"0", "$", "worth $0"}, Case{"150", "$", "worth $0.15"}, Case{"2999", "Rp", "worth Rp2.99"},
                          Case{"120000", "AED", "worth AED120"}}) {
        SCOPED_TRACE(c.coins);
        CashDayRun run(std::string("answer getTomorrowCoins ") + c.coins + "\nanswer getMoneyUnit \"" + c.unit + "\"\n");
        // The rate is a static value, so it is set before the panel opens and works out its cash
        // line.
        AndroidCallBack::rate = 1000.0f;
        run.OpenFromHub("Slot4/SavingsEntry");
        EXPECT_EQ(run.Dialog(), "ToromrrowPanel");
        EXPECT_EQ(run.Text(kPanel + "Coins"), c.coins);
        EXPECT_EQ(run.Text(kPanel + "Cash"), c.cash);
        EXPECT_EQ(run.CallsTo("showNative"), std::vector<nlohmann::json>{nlohmann::json::array({2})});
        // The host's answer changes under the open panel; 0.6 s without a click must be enough for
        // it to ask again.
        run.Run("answer getTomorrowCoins 7\nwait 0.6\n");
        EXPECT_EQ(run.Text(kPanel + "Coins"), "7") << "asked again while it shows";
        run.Run("click " + kPanel + "Close\nwait 0.5\n");
        EXPECT_EQ(run.CallsTo("destroyNative").size(), 1u);
    }
}

TEST(TomorrowSavings, ItsVideoShowsTheCoinsTheDesktopHostCreditedAndTheNewSavings) {
    // This run takes its figures from the desktop host's account instead of scripted answers, so
    // the panel can be compared with what the host really holds. The fill rate of 1.0 makes a
    // video available.
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 2\n");
    DesktopHost& host = *run.driver.Game().Desktop();
    const std::string hub = std::string(CashDayRun::kBoard) + "BonusHub/";
    run.Run("click " + hub + "HubBtn\nwait 0.5\nclick " + hub + "BonusHubPanel/Main/Slots/Slot4/SavingsEntry\nwait 0.5\n");
    EXPECT_EQ(run.One("text " + kPanel + "Coins\n")["text"], std::to_string(host.Account().TomorrowCoins()));
    const int coins = host.Account().Coins();
    // The video has to play for about 5 s before it is closed, or the host credits nothing.
    run.Run("click " + kPanel + "Receive\nwait 5.2\nclick HostApp/VideoAd/Close\nwait 1.5\n");
    EXPECT_GT(host.Account().Coins(), coins) << "the host credited the video";
    EXPECT_EQ(run.One("state\n")["dialog"], "RewardPanel");
    EXPECT_GT(host.Account().TomorrowCoins(), 0);
    // The savings may have changed with the video, so both sides are read afresh, not compared
    // with the earlier text.
    EXPECT_EQ(run.One("text " + kPanel + "Coins\n")["text"], std::to_string(host.Account().TomorrowCoins()));
}
