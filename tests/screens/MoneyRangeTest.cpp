// Host amounts at and beyond the edges of the money range, through the driver:
// a big tier's shortfall is counted right, amounts the game cannot hold are
// refused and never show as a wrapped number.
#include <gtest/gtest.h>

#include "../app/DriverFixture.h"
#include "screens/CoinAniControll.h"
#include "screens/TiXianPanel.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"

namespace {

using json = nlohmann::json;

constexpr const char* kScreen = "GameRoot/Canvas/TiXianPanel/";
constexpr const char* kCount = "GameRoot/Canvas/CoinAni/Target/Money";

std::string Tier(long long hundredths) {
    return "host AndroidCallBack onTaskCallBack " +
           json{{"todayAlready", false}, {"TxTask", {{{"CurMoney", hundredths}, {"getRemainTimes", 1}}}}}.dump() +
           "\nwait 0.1\nclick " + kScreen + "Panel/WithdrawBtn\nwait 0.5\n";
}

}  // namespace

TEST(MoneyRange, HostAmountsAreCountedRightUpToTheRangeAndRefusedBeyondIt) {
    struct Case {
        const char* name;
        std::string coins;   // the host's coin balance
        std::string script;  // after the cash screen opened
        std::string path;    // a text to read
        std::optional<std::string> text;  // nullopt: no such node
    };
    const std::string shortBy = std::string(kScreen) + "FailurePanel/Panel/Content";
    const Case cases[] = {
        {"a tier whose hundredths times 100 pass an int", "0", Tier(21'474'837), shortBy,
         "Your balance is short by $214748.37. Tap the button below to get cash faster."},
        {"a tier at the top of the range", "0", Tier(1'000'000'000), shortBy,
         "Your balance is short by $10000000.00. Tap the button below to get cash faster."},
        {"a tier a hundredth above it is not offered", "0", Tier(1'000'000'001), std::string(kScreen) + "Panel/Tiers/Tier0",
         std::nullopt},
        {"a level reward of 1e20 coins", "0", "host AndroidCallBack OnReward 50,1e20\nframes 1\n", kCount, std::nullopt},
        {"a level reward of 1e308 coins", "0", "host AndroidCallBack OnReward 1e308,1e308\nframes 1\n", kCount,
         std::nullopt},
        {"a level reward at the top of the range", "0", "host AndroidCallBack OnReward 500,10000000\nframes 1\n", kCount,
         "9999500"},
        {"a coin balance of 1e20 on the cash screen", "1e20", "wait 0.1\n", std::string(kScreen) + "Panel/Balance/Coins",
         "0 coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun run(1, "script");
        run.Run("answer getNumberOfDigits \"0.00\"\nanswer getMoneyUnit \"$\"\nanswer getUserCoin " + c.coins +
                "\nwait 1\n");
        Singleton<DialogHost>::Instance()->Open(TiXianPanel::kName);
        run.Run(c.script);
        const json answer = run.One("text " + c.path + "\n");
        if (c.text) {
            EXPECT_EQ(answer.value("text", answer.dump()), *c.text);
        } else {
            EXPECT_TRUE(answer.contains("error")) << answer.dump();
        }
        EXPECT_TRUE(run.One("state\n").contains("view")) << "the game goes on";
    }
}

TEST(MoneyRange, TheCoinFlightsCountOfAnAmountBeyondTheRangeShowsNothingNeverAWrappedNumber) {
    for (float coins : {1e20f, -1e20f, 3.4e38f}) EXPECT_EQ(CoinAniControll::CountText(coins), "") << coins;
    EXPECT_EQ(CoinAniControll::CountText(10'000'000.0f), "10000000");
    EXPECT_EQ(CoinAniControll::CountText(1499.5f), "1500");
}
