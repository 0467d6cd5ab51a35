/*
 * Drives the reward dialog through scripted game runs and compares its labels, visibility and host
 * calls with expected values. A run is first given the host's answers, then a coin result of three
 * comma-separated numbers, and the labels are read after the amounts have had time to count up.
 * Clicks and video results then take the dialog through its double and claim steps. The claim's
 * state lives in AndroidCallBack's static fields, which the tests set or read directly beside the
 * scene. One test needs no run, because it calls the text functions with a string table loaded
 * from the assets.
 */
#include <gtest/gtest.h>

#include "../app/DriverFixture.h"
#include "OpenDialogs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "app/StarfoldGame.h"
#include "host/AndroidCallBack.h"
#include "screens/RewardPanel.h"
#include "screens/RewardTexts.h"

namespace {

using json = nlohmann::json;
// The lookup helpers add the slash and the rest of the path to this prefix; the click commands in
// the scripts spell the whole path out.
constexpr const char* kDialog = "GameRoot/Canvas/RewardPanel";

// A game on the scripted host with a dollar balance of `coins` (1000 coins a dollar).
std::string HostWithBalance(int coins) {
    // The answers stand before the wait, so the host already gives them while the game runs its
    // first second. A balance of 1120 coins is read as $1.12.
    return "answer getMoneyUnit \"$\"\nanswer getNumberOfDigits \"0.00\"\nanswer getUserCoin " +
           std::to_string(coins) + "\nanswer isRewardAdReady true\nwait 1\n";
}

// May return null for a path that doesn't exist, so the helpers below test the result before using
// it.
engine::Node* Node(DriverRun& run, const std::string& path) {
    return run.driver.Game().GetScene().Root().Find(std::string(kDialog) + "/" + path);
}
// The text as the code wrote it, tags and all.
std::string Raw(DriverRun& run, const std::string& path) {
    // A missing node and a node without a text component both end in the placeholder, so a failed
    // comparison prints the path instead of crashing on a null pointer. Visibility plays no part:
    // a hidden label's text is returned as well.
    engine::Node* node = Node(run, path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(no text at " + path + ")";
}
// Uses the state of the whole hierarchy, so a label under a hidden parent counts as not shown even
// if it is active itself. A missing node counts as not shown too.
bool Shown(DriverRun& run, const std::string& path) {
    engine::Node* node = Node(run, path);
    return node && node->ActiveInHierarchy();
}
// Looks the dialog up afresh at each use. Where the opening itself is under test, the pointer is
// checked before IsOpen is called on it.
RewardPanel* Panel() { return OpenDialog<RewardPanel>(RewardPanel::kName); }

// The host's coin result, and the second its amounts take to count up.
void CoinResult(DriverRun& run, const std::string& coinsPriceTomorrow) {
    // The wait is a little longer than the one-second count, so the labels hold their final
    // amounts when this returns.
    run.Run("host AndroidCallBack onCoinCallBack " + coinsPriceTomorrow + "\nwait 1.1\n");
}

// Counts the calls whose first argument is the given name, whatever method carried it. The size
// test has to come before args[0], because indexing past the end of a const json array is
// undefined; getMoneyUnit calls are left out of the count.
int Reports(const json& calls, const std::string& name) {
    int n = 0;
    for (const auto& c : calls) n += c["method"] != "getMoneyUnit" && c["args"].size() > 0 && c["args"][0] == name;
    return n;
}

}  // namespace

// A login streak, the bonus line it shows and the coin line with its bonus mark.
struct Streak {
    int streak;
    const char* bonusLine;
    const char* coinLine;
};

TEST(RewardPanel, TheLoginStreakGivesTheNextTargetAndTheBonusMark) {
    // A target counts as reached on its own day. Day 1 aims at day 2 and has no mark yet; day 2
    // has earned the 5% mark and aims at day 4 for 10%; day 7 shows 15% both as target and as
    // mark, since the target stays at 7.
    for (const Streak& c : {Streak{1, "5 % bonus for logging in on 2 days, currently logged in on 1 days", "+120"},
                          Streak{2, "10 % bonus for logging in on 4 days, currently logged in on 2 days",
                               "+120<color=red>(+5%)</color>"},
                          Streak{7, "15 % bonus for logging in on 7 days, currently logged in on 7 days",
                               "+120<color=red>(+15%)</color>"}}) {
        SCOPED_TRACE(c.streak);
        DriverRun run(1, "script");
        run.Run(HostWithBalance(1120));
        // Set after the run has started and before the coin result, since the result is what fills
        // in the lines that depend on the streak.
        AndroidCallBack::loginCount = c.streak;
        CoinResult(run, "120,0.5,0");
        EXPECT_EQ(Raw(run, "Panel/LoginBonus"), c.bonusLine);
        // The same coin line is expected in both layouts, whichever of them is on screen; Raw can
        // read either.
        EXPECT_EQ(Raw(run, "Panel/FirstMain/b_2"), c.coinLine) << "the first showing's coin line";
        EXPECT_EQ(Raw(run, "Panel/Main/b"), c.coinLine) << "and its copy";
    }
}

TEST(RewardPanel, EachFlavourWritesItsLinesItsOwnWay) {
    // Uses the real string folder, so a changed translation in the assets shows up here as a
    // failed comparison.
    engine::StringTable strings = engine::StringTable::LoadFolder(std::string(STARFOLD_ASSET_DIR) + "/Strings");
    strings.SetLanguage("id");
    // LoginBonus takes the table and the language separately, so the two are kept in step by
    // calling SetLanguage first. BalanceLine takes no language, so its word order follows the
    // table's current one.
    EXPECT_EQ(RewardTexts::LoginBonus(strings, Language::Indonesian, 2),
              "Bonus 10% untuk login pada 4 hari, saat ini sudah login pada 2 hari");
    EXPECT_EQ(RewardTexts::BalanceLine(strings, "Rp", "1,5"), "Saldo: Rp1,5");
    strings.SetLanguage("ar");
    EXPECT_EQ(RewardTexts::LoginBonus(strings, Language::Arabic, 7), std::nullopt) << "the label keeps its own text";
    EXPECT_EQ(RewardTexts::BalanceLine(strings, "$", "1.5"), "$1.5:الرصيد");
    // The plus sign goes to the very end in Arabic, after the bonus mark. Without a bonus argument
    // the mark is left out altogether.
    EXPECT_EQ(RewardTexts::CoinLine(Language::Arabic, "120", 5), "120<color=red>(+5%)</color>+");
    EXPECT_EQ(RewardTexts::CoinLine(Language::Arabic, "120"), "120+");
    // The two flavours mirror each other: Arabic puts the symbol before the amount and the sign
    // last, English starts with the sign and ends with the symbol.
    EXPECT_EQ(RewardTexts::MoneyLine(Language::Arabic, "$", "0.12"), "$0.12 ≈");
    EXPECT_EQ(RewardTexts::MoneyLine(Language::English, "$", "0.12"), "≈ 0.12$");
}

TEST(RewardPanel, TheAmountsAreTheHostsAndCountUpToThem) {
    DriverRun run(1, "script");
    run.Run(HostWithBalance(1620));
    CoinResult(run, "120,0.5,0");
    ASSERT_TRUE(Panel() && Panel()->IsOpen()) << "the host's own reward: the dialog shows itself";
    // 120 coins at 1000 a dollar are 0.12. The balance line is the host's 1620 coins as $1.62,
    // with the 120 not added on top.
    EXPECT_EQ(Raw(run, "Panel/FirstMain/a_2"), "≈ 0.12$");
    EXPECT_EQ(Raw(run, "Panel/FirstMain/c_2"), "Balance: $1.62");
    EXPECT_FALSE(Shown(run, "Panel/Price")) << "the release scene keeps the ad's price off the screen";
    EXPECT_FALSE(Shown(run, "Panel/Savings")) << "not on the first showing";
    // Coins 0 are worth 0.
    CoinResult(run, "0,0.5,0");
    // The second result replaces the first while the dialog is still open, and zero is written as
    // a plain 0, without the two decimals of the other amounts.
    EXPECT_EQ(Panel()->coinA, 0.0f);
    EXPECT_EQ(Raw(run, "Panel/FirstMain/a_2"), "≈ 0$");
    EXPECT_EQ(Raw(run, "Panel/FirstMain/b_2"), "+0");
}

// The balance is compared with a threshold kept as text in a preference. A number gives the
// withdrawal part with either a fill or, once the threshold is reached, the withdraw button; an
// empty or non-numeric text hides the whole part.
TEST(RewardPanel, TheFirstWithdrawalBarAndItsThreshold) {
    struct Case {
        const char* threshold;
        int coins;  // the balance, 1000 a dollar
        const char* symbol;
        std::optional<float> fill;  // nullopt: no bar
        bool withdraw;
        bool part;
        const char* label;  // the one threshold label shown
    };
    // The expected fills fit 1 - (1 - balance/threshold)^2, not a straight ratio. $5 of 10 leaves
    // a half, so 1 - 0.25 = 0.75; 2.5 of 10 leaves three quarters, so 1 - 0.5625 = 0.4375. At $10
    // of 10 there is no fill value at all.
    for (const Case& c : {Case{"10", 5000, "$", 0.75f, false, true, "Threshold"},
                          Case{"10", 10000, "$", std::nullopt, true, true, "Threshold"},
                          Case{"10", 2500, "Rp", 0.4375f, false, true, "Threshold2"},
                          Case{"", 5000, "$", std::nullopt, false, false, nullptr},
                          Case{"ten", 5000, "$", std::nullopt, false, false, nullptr}}) {
        SCOPED_TRACE(std::string(c.threshold) + " " + std::to_string(c.coins) + " " + c.symbol);
        DriverRun run(1, "script");
        // The answers are written out here instead of coming from HostWithBalance, because that
        // helper fixes the symbol to a dollar and this table varies it.
        run.Run(std::string("setpref FirstWithDrawlum string ") + c.threshold + "\nanswer getMoneyUnit \"" + c.symbol +
                "\"\nanswer getNumberOfDigits \"0.00\"\nanswer getUserCoin " + std::to_string(c.coins) + "\nwait 1\n");
        CoinResult(run, "100,0.5,0");
        EXPECT_EQ(Shown(run, "Panel/TxPart"), c.part);
        // Exact equality on the optional float works because 0.75 and 0.4375 have exact binary
        // forms. A new row whose fill has none would need a tolerance.
        EXPECT_EQ(Panel()->WithdrawalFill(), c.fill);
        EXPECT_EQ(Shown(run, "Panel/TxPart/Withdraw"), c.withdraw);
        if (c.label) {
            // Exactly one of the two labels may show: Threshold writes the symbol after the
            // number, as in 10$, and Threshold2 before it, as in Rp10.
            const std::string other = std::string(c.label) == "Threshold" ? "Threshold2" : "Threshold";
            EXPECT_TRUE(Shown(run, std::string("Panel/TxPart/") + c.label));
            EXPECT_FALSE(Shown(run, "Panel/TxPart/" + other));
            EXPECT_EQ(Raw(run, std::string("Panel/TxPart/") + c.label),
                      std::string(c.label) == "Threshold" ? std::string("10") + c.symbol : std::string(c.symbol) + "10");
        }
        // The balance is stored in dollars for all rows, even those whose threshold is unusable:
        // 2500 coins become 2.5.
        EXPECT_EQ(run.One("pref MyMainMoney\n")["value"].get<double>(), c.coins / 1000.0);
    }
}

TEST(RewardPanel, ALaterShowingWithSavingsFliesCoinsToTheSavingsToo) {
    DriverRun run(1, "script");
    // The stored flag has to be there before the coin result, as it makes the dialog use Main
    // instead of FirstMain and allows the savings part.
    run.Run("setpref HaveShowRewardPanel string true\n" + HostWithBalance(1120));
    CoinResult(run, "120,0.5,60");
    EXPECT_TRUE(Shown(run, "Panel/Main"));
    EXPECT_FALSE(Shown(run, "Panel/FirstMain"));
    ASSERT_TRUE(Shown(run, "Panel/Savings"));
    // The result's third number, 60, is the savings amount; it appears in two labels and, at 1000
    // coins a dollar, as 0.06.
    EXPECT_EQ(Raw(run, "Panel/Savings/Coins"), "+60");
    EXPECT_EQ(Raw(run, "Panel/Savings/d_2"), "+60");
    EXPECT_EQ(Raw(run, "Panel/Savings/Money"), "≈ 0.06$");
    EXPECT_TRUE(AndroidCallBack::isBack);
}

TEST(RewardPanel, ASecondOkDuringTheCoinFlightDoesNothing) {
    DriverRun run(1, "script");
    run.Run(HostWithBalance(1120));
    CoinResult(run, "120,0.5,0");
    // The leading calls command empties the record, so the later count covers just these presses.
    // The second pair of presses comes half a second into the flight, on both Enter and OK.
    run.Run("calls\nclick GameRoot/Canvas/RewardPanel/Panel/OK\nwait 0.5\nclick GameRoot/Canvas/RewardPanel/Panel/Enter\n"
            "click GameRoot/Canvas/RewardPanel/Panel/OK\nframes 1\n");
    engine::Node& canvas = *run.driver.Game().GetScene().Root().Find("GameRoot/Canvas");
    int flights = 0;
    // Looks only at the canvas's direct children; a second flight would be a second child of that
    // name.
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i) flights += canvas.Child(i)->Name() == "CoinAni";
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(Reports(run.One("calls\n")["calls"], "receive_click"), 1);
    EXPECT_TRUE(Panel()->isClick);
    // Together with the earlier half second this gives the coins two seconds to land, after which
    // the press lock is released and the dialog is closed.
    run.Run("wait 1.5\n");
    EXPECT_FALSE(Panel()->isClick);
    EXPECT_FALSE(Panel()->IsOpen()) << "the dialog closes when the coins have landed";
    EXPECT_EQ(run.One("wait 0.5\nvisible\n")["visible"], json::array()) << "and the count once it showed the whole amount";
    EXPECT_EQ(AndroidCallBack::a + AndroidCallBack::b + AndroidCallBack::c, 0.0) << "the claim is over";
}

TEST(RewardPanel, TheDoubleVideosResults) {
    struct Case {
        const char* result;  // the host's OnReward
        const char* report;
        bool open;
    };
    // Both results come without coins, yet they part ways: -2,0 keeps the dialog open and the
    // double pending, while -1,-1 closes it and clears the stored credit.
    for (const Case& c : {Case{"-2,0", "ad_result_type", true}, Case{"-1,-1", "click_adError", false}}) {
        SCOPED_TRACE(c.result);
        DriverRun run(1, "script");
        run.Run(HostWithBalance(1120));
        CoinResult(run, "120,0.5,0");
        // Only the two calls commands are counted here as giving a result, so index 1 is the
        // second one: what was called between the press and the end of the video.
        auto calls = run.Run("calls\nclick GameRoot/Canvas/RewardPanel/Panel/Double\nwait 0.5\nhost AndroidCallBack OnReward [\"" +
                             std::string(c.result) + "\",\"\"]\nwait 0.5\ncalls\n")[1]["calls"];
        EXPECT_EQ(Reports(calls, "ad_double_click"), 1);
        // Compares the whole call, because the argument is the text "1" and Reports would look at
        // the first argument alone, without the method.
        EXPECT_NE(std::find(calls.begin(), calls.end(), json{{"method", "setRewardAmount"}, {"args", {"1"}}}), calls.end());
        EXPECT_EQ(Reports(calls, c.report), 1);
        EXPECT_EQ(Panel()->IsOpen(), c.open);
        EXPECT_EQ(AndroidCallBack::isDouble, c.open) << "a failed double leaves nothing to add to the next reward";
        // The first credit of 120 is held here while a double is still possible, so that the
        // video's coins can be added to it.
        EXPECT_EQ(AndroidCallBack::b, c.open ? 120.0 : 0.0);
    }
    // No video at all: said, and the dialog stays for its OK.
    DriverRun run(1, "script");
    run.Run(HostWithBalance(1120));
    CoinResult(run, "120,0.5,0");
    run.Run("answer isRewardAdReady false\ncalls\nclick GameRoot/Canvas/RewardPanel/Panel/Double\nframes 1\n");
    EXPECT_EQ(Reports(run.One("calls\n")["calls"], "click_noad"), 1);
    EXPECT_TRUE(Panel()->IsOpen());
}

TEST(RewardPanel, TheDoubledClaimShowsBothCreditsAndNoMore) {
    DriverRun run(1, "script");
    run.Run(HostWithBalance(1120));
    CoinResult(run, "120,0.5,60");
    // The host's balance rises from 1120 to 1240 before the video's result arrives, so the
    // refreshed dialog reads the balance with the second credit in it.
    run.Run("click GameRoot/Canvas/RewardPanel/Panel/Double\nwait 0.5\nanswer getUserCoin 1240\n");
    run.Run("host AndroidCallBack OnReward [\"120,0.7,60\",\"\"]\nwait 1.1\n");
    EXPECT_EQ(Raw(run, "Panel/FirstMain/b_2"), "+240") << "the first credit and the second";
    EXPECT_EQ(Raw(run, "Panel/FirstMain/a_2"), "≈ 0.24$");
    EXPECT_EQ(Raw(run, "Panel/FirstMain/c_2"), "Balance: $1.24");
    // OK counts the balance up by what the dialog said, to the host's balance.
    run.Run("click GameRoot/Canvas/RewardPanel/Panel/OK\nframes 1\n");
    engine::Node* flight = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/CoinAni/Target/Money");
    ASSERT_TRUE(flight);
    // The count starts at the final balance less the amount shown: 1240 - 240 = 1000. Starting
    // from 1120 would credit just one of the two rewards.
    EXPECT_EQ(flight->GetComponent<engine::Text>()->text, "1000");
    run.Run("wait 1.0\n");
    // Read while the count is under way, so the value must lie strictly between the two ends; a
    // change to the flight's or the count's timing can break this check.
    const int counted = std::stoi(flight->GetComponent<engine::Text>()->text);
    EXPECT_GT(counted, 1000);
    EXPECT_LT(counted, 1240) << "counting in its second";
    EXPECT_FALSE(AndroidCallBack::isDouble);
}

TEST(RewardPanel, AVideoRewardShowsWhenItsScreenSaysSoAndNeverWithoutAmounts) {
    DriverRun run(1, "script");
    run.Run(HostWithBalance(1120));
    // The traffic video: the coin result fills the dialog, its "suss" shows it.
    run.Run("host AndroidCallBack ShowProgress\nwait 0.5\nhost AndroidCallBack OnReward [\"150,1.2,0\",\"\"]\nwait 1.1\n");
    ASSERT_TRUE(Panel() && Panel()->IsOpen());
    EXPECT_EQ(Raw(run, "Panel/FirstMain/b_2"), "+150");
    run.Run("click GameRoot/Canvas/RewardPanel/Panel/OK\nwait 2\n");
    ASSERT_FALSE(Panel()->IsOpen());
    // A watched video without coins says "suss" but states no amount: no dialog.
    run.Run("wait 3\nhost AndroidCallBack ShowProgress\nwait 0.5\nhost AndroidCallBack OnReward [\"-2,0\",\"\"]\nwait 1\n");
    // The dialog object is left over from the first reward with its old amounts, so this checks
    // that a result without coins doesn't bring them back.
    EXPECT_FALSE(Panel()->IsOpen());
}

TEST(RewardPanel, DoublePressesWhileItsVideoIsPendingAskForOneVideo) {
    DriverRun run(1, "script");
    run.Run(HostWithBalance(1120));
    CoinResult(run, "120,0.5,60");
    const std::string press = "click GameRoot/Canvas/RewardPanel/Panel/Double\n";
    // Four presses: two in the same frame, one a frame later and one after another second. All
    // fall within the first video's wait, so a single request may reach the host.
    run.Run("calls\n" + press + press + "frames 1\n" + press + "wait 1\n" + press);
    EXPECT_EQ(run.CallsTo("playRewardedVideo").size(), 1u) << "the first video is still pending";
    EXPECT_EQ(Raw(run, "Adtip/Text"), "Please wait a moment, then try again");
    // Its coin result refreshes the dialog; 3 s after the press the button asks again.
    run.Run("host AndroidCallBack OnReward [\"120,0.7,60\",\"\"]\nwait 2.1\n" + press);
    // CallsTo counts what was called since the last reading, so this one is a new request and not
    // the first one seen again.
    EXPECT_EQ(run.CallsTo("playRewardedVideo").size(), 1u);
    EXPECT_TRUE(Panel()->IsOpen());
}
