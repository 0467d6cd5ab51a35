// The treasure chest: its cards add up to its total, its five prop chests a
// server day, and its senior chest played through the desktop host app.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "../app/DriverFixture.h"
#include "app/Options.h"
#include "app/StarfoldGame.h"
#include "bonus/ChestSplit.h"
#include "engine/core/Random.h"
#include "host/AndroidCallBack.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

const std::string kChest = "GameRoot/Canvas/StarGameMainView_English/TreasureChest/";
const std::string kPanel = kChest + "TreasureChestPanel/";

std::string Text(DriverRun& run, const std::string& path) { return run.One("text " + path + "\n")["text"]; }

// A node counts as shown when it and its parents are active. A path that leads nowhere counts as
// hidden, so an expected "not shown" also holds when the node does not exist.
bool Shown(DriverRun& run, const std::string& path) {
    engine::Node* node = run.driver.Game().GetScene().Root().Find(path);
    return node && node->ActiveInHierarchy();
}

// Opens the chest from the board's control and lets its server day come in.
void OpenChest(DriverRun& run) { run.Run("wait 1\nclick " + kChest + "ChestBtn\nawait\nwait 0.5\n"); }

// Reading the day opens the chest as a side effect, because the stored day is brought up to date
// by that showing. Callers need not open it again.
std::string Today(DriverRun& run) {
    OpenChest(run);
    return run.One("pref ServerTimeTreasureChestPanel\n")["value"];
}

}  // namespace

TEST(TreasureChest, TheCardsAddUpToTheTotalAndEachDrawsNearATenth) {
    struct Case {
        int total;
        std::size_t cards;
    };
    // The table covers totals below ten, totals that do not divide evenly, a single card and more
    // cards than a tenth each allows for.
    for (const Case& c : {Case{0, 5}, Case{7, 5}, Case{96, 5}, Case{100, 5}, Case{1000, 5}, Case{3, 1}, Case{55, 12}}) {
        SCOPED_TRACE(std::to_string(c.total) + " over " + std::to_string(c.cards));
        // The split is random, so the rules are checked over fifty fixed seeds, which keep a
        // failure repeatable.
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            engine::Random rng(seed);
            const std::vector<int> cards = SplitChestTotal(c.total, c.cards, rng);
            ASSERT_EQ(cards.size(), c.cards);
            EXPECT_EQ(std::accumulate(cards.begin(), cards.end(), 0), c.total);
            const int tenth = c.total / 10;
            // The last card is left out because it takes the remainder: for 96 the tenth is 9, the
            // first four cards hold at most 10 each, and the last gets at least 56. With 55 over
            // 12 cards, eleven draws of up to 6 could reach 66, so they must stop at what is left
            // to keep the last card from going negative.
            for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
                EXPECT_GE(cards[i], 0);
                EXPECT_LE(cards[i], std::max(tenth + 1, 0));
            }
            EXPECT_GE(cards.back(), 0);
        }
    }
    engine::Random rng(1);
    EXPECT_EQ(SplitChestTotal(0, 5, rng), std::vector<int>(5, 0));
    EXPECT_TRUE(SplitChestTotal(10, 0, rng).empty());
}

TEST(TreasureChest, AFirstShowingKeepsFiveOpeningsWithoutWritingTheLine) {
    DriverRun run;
    OpenChest(run);
    EXPECT_EQ(run.One("state\n")["dialog"], "TreasureChestPanel");
    EXPECT_FALSE(run.One("pref ServerTimeTreasureChestPanel\n")["value"].is_null()) << "the day is stored";
    // The line stays empty although openings are left, and the button is lit: the text appears
    // once a prop is taken or the day's count is renewed.
    EXPECT_EQ(Text(run, kPanel + "Main/Opportunity"), "");
    EXPECT_FALSE(Shown(run, kPanel + "Main/Normal/Grey"));
}

TEST(TreasureChest, FiveNormalChestsADayGiveOnePropEachAndTheSixthDoesNothing) {
    DriverRun run;
    OpenChest(run);
    const nlohmann::json before = run.One("state\n")["props"];
    int given = 0;
    // The sixth press is the one past the limit: it offers no prop, and the stored count has to
    // stay at 0 instead of going to -1.
    for (int press = 1; press <= 6; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        run.Run("click " + kPanel + "Main/Normal\nwait 0.5\n");
        const bool offered = Shown(run, kPanel + "GetPropsPanel");
        EXPECT_EQ(offered, press <= 5);
        if (offered) {
            // The opening is complete only with this click on the offered prop, after which the
            // line counts down: after press 2 it reads 3 openings.
            run.Run("click " + kPanel + "GetPropsPanel/Panel/btn_props\nwait 0.1\n");
            ++given;
            EXPECT_EQ(Text(run, kPanel + "Main/Opportunity"), std::to_string(5 - press) + " openings left today");
        }
        EXPECT_EQ(run.One("pref OpportunityCount\n")["value"], std::max(5 - press, 0));
        EXPECT_EQ(Shown(run, kPanel + "Main/Normal/Grey"), press >= 5);
    }
    const nlohmann::json after = run.One("state\n")["props"];
    int added = 0;
    // Which prop a chest gives is left open, so the gains are summed over the whole set. The
    // lookup needs the same names in both snapshots.
    for (const auto& [name, count] : after.items()) added += count.get<int>() - before[name].get<int>();
    EXPECT_EQ(added, given);
    EXPECT_EQ(given, 5);

    // The same day again: still none left, still grey.
    run.Run("click " + kPanel + "Main/Close\nwait 0.5\n");
    // Closing and reopening must not refill the chest: the used count comes back from the store
    // while the server day is unchanged.
    OpenChest(run);
    EXPECT_EQ(Text(run, kPanel + "Main/Opportunity"), "0 openings left today");
    EXPECT_TRUE(Shown(run, kPanel + "Main/Normal/Grey"));
}

TEST(TreasureChest, MidnightInTheSameRunLightsTheGreyButtonAgain) {
    // The desktop host's server day is the game's clock: the run crosses midnight by waiting.
    DriverRun run(1, [](Options& o) { o.localTime = ParseLocalTime("2027-01-04T23:58:00"); });
    EXPECT_EQ(Today(run), "2027-01-04");
    // Using up the openings takes about 3 s of game time, so the check after it still falls before
    // midnight, two minutes after the start.
    for (int press = 1; press <= 5; ++press) {
        run.Run("click " + kPanel + "Main/Normal\nwait 0.5\nclick " + kPanel + "GetPropsPanel/Panel/btn_props\nwait 0.1\n");
    }
    ASSERT_TRUE(Shown(run, kPanel + "Main/Normal/Grey"));
    run.Run("click " + kPanel + "Main/Close\nwait 0.5\n");
    OpenChest(run);
    EXPECT_TRUE(Shown(run, kPanel + "Main/Normal/Grey")) << "the same day";
    // Waiting 120 s from a point already past 23:58:00 is sure to cross midnight. The chest is
    // closed meanwhile, and it is the next opening that reads the new day.
    run.Run("click " + kPanel + "Main/Close\nwait 120\n");
    OpenChest(run);
    EXPECT_EQ(run.One("pref ServerTimeTreasureChestPanel\n")["value"], "2027-01-05");
    EXPECT_FALSE(Shown(run, kPanel + "Main/Normal/Grey"));
    EXPECT_EQ(Text(run, kPanel + "Main/Opportunity"), "5 openings left today");
    EXPECT_EQ(run.One("pref OpportunityCount\n")["value"], 5);
    // One more press shows that the new openings can really be used, beyond the lit button and the
    // text.
    run.Run("click " + kPanel + "Main/Normal\nwait 0.5\n");
    EXPECT_TRUE(Shown(run, kPanel + "GetPropsPanel"));
}

TEST(TreasureChest, AServerDayThatRepeatsOrGoesBackGivesNoOpeningsTwice) {
    struct Case {
        const char* stored;  // the day the openings were used
        int openings;
        const char* kept;
    };
    // The server day is 2027-01-04 in each case. Openings come back only when it is later than the
    // stored day; a stored day that is equal or ahead stays as it is, so a clock set back gives
    // nothing and does not lower the mark.
    for (const Case& c : {Case{"2027-01-04", 0, "2027-01-04"}, Case{"2027-01-05", 0, "2027-01-05"},
                          Case{"2027-01-03", 5, "2027-01-04"}}) {
        SCOPED_TRACE(c.stored);
        DriverRun run(1, [](Options& o) { o.localTime = ParseLocalTime("2027-01-04T12:00:00"); });
        // The used-up state is written before the chest is opened, since that is when the stored
        // day is compared with the server's.
        run.Run(std::string("setpref ServerTimeTreasureChestPanel string ") + c.stored +
                "\nsetpref OpportunityCount int 0\n");
        OpenChest(run);
        EXPECT_EQ(run.One("pref OpportunityCount\n")["value"], c.openings);
        EXPECT_EQ(run.One("pref ServerTimeTreasureChestPanel\n")["value"], c.kept);
        EXPECT_EQ(Shown(run, kPanel + "Main/Normal/Grey"), c.openings == 0);
    }
}

TEST(TreasureChest, TheSeniorChestShowsWhatTheHostCreditedAndTheRewardDialogShowsTheSame) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    OpenChest(run);
    DesktopHost& host = *run.driver.Game().Desktop();
    const int coinsBefore = host.Account().Coins();
    const float yuanBefore = T::playerYuE;
    run.Run("click " + kPanel + "Main/Senior\nwait 5.2\n"
            "click HostApp/VideoAd/Close\nwait 1.5\n");
    const int credited = host.Account().Coins() - coinsBefore;
    // The test stops here if nothing was credited, since the comparisons below would say little
    // about a credit of zero.
    ASSERT_GT(credited, 0);
    EXPECT_EQ(run.One("state\n")["dialog"], "RewardPanel");
    EXPECT_EQ(Text(run, "GameRoot/Canvas/RewardPanel/Panel/Main/b"), "+" + std::to_string(credited));
    EXPECT_TRUE(Shown(run, kPanel + "SeniorView"));
    // The two places write the same number differently: the cards' total has a space after the
    // plus sign, the reward dialog has none.
    EXPECT_EQ(Text(run, kPanel + "SeniorView/View/AllCoin"), "+ " + std::to_string(credited));
    int cards = 0;
    engine::Node* row = run.driver.Game().GetScene().Root().Find(kPanel + "SeniorView/View/Cards");
    ASSERT_NE(row, nullptr);
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        // The first text found under a card has to begin with its number, or stoi throws and the
        // test fails there.
        cards += std::stoi(row->Child(i)->GetComponentInChildren<engine::Text>()->text);
    }
    EXPECT_EQ(cards, credited) << "the cards add up to what the host credited";
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i + 1));
        const std::string card = kPanel + "SeniorView/View/Cards/" + row->Child(i)->Name() + "/Front/";
        engine::Node* front = row->Child(i)->Find("Front");
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(front->Find("Coins")->ActiveSelf()) << "coins, which the host credited";
        EXPECT_FALSE(front->Find("HB")->ActiveSelf()) << "no envelope amount: none was credited";
        EXPECT_EQ(front->Find("Icon")->GetComponent<engine::Image>()->sprite, "Image/ui/coin_rp");
    }
    EXPECT_EQ(T::playerYuE, yuanBefore) << "the chest pays coins, no envelope money";

    // Back from the cards, the balance line is the reward dialog's.
    run.Run("click " + kPanel + "SeniorView/View/Close\nwait 0.1\n");
    EXPECT_FALSE(Shown(run, kPanel + "SeniorView"));
    EXPECT_EQ(Text(run, kPanel + "Main/Money"), Text(run, "GameRoot/Canvas/RewardPanel/Panel/Main/c"));
}

TEST(TreasureChest, TheSeniorVideoButtonIsLockedFor3SecondsAfterAPress) {
    // No video ready: each asking press is answered at once (the host is asked whether a video is ready), so
    // only the lock keeps a second press from asking.
    DriverRun run(1, [](Options& o) { o.fillRate = 0.0; });
    OpenChest(run);
    // Reading the calls also clears them; the result is dropped so that the counts below start
    // from zero.
    run.CallsTo("isRewardAdReady");
    run.Run("click " + kPanel + "Main/Senior\nwait 1\nclick " + kPanel + "Main/Senior\nframes 1\n");
    EXPECT_EQ(run.CallsTo("isRewardAdReady").size(), 1u) << "the second press came within 3 s";
    engine::Node* tip = run.driver.Game().GetScene().Root().Find(kPanel + "Adtip/Text");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetComponent<engine::Text>()->text, "Please wait a moment, then try again");
    // The earlier wait of 1 s and these 2.1 s put the third press about 3.1 s after the first,
    // just past the lock. The count is 1 again, not 2, because the previous check already took the
    // first call.
    run.Run("wait 2.1\nclick " + kPanel + "Main/Senior\nframes 1\n");
    EXPECT_EQ(run.CallsTo("isRewardAdReady").size(), 1u) << "3 s after the first press it asks again";
}

TEST(TreasureChest, AFailedSeniorVideoSaysSoAndShowsNoCards) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    OpenChest(run);
    const int coinsBefore = run.driver.Game().Desktop()->Account().Coins();
    // Closing after 2 s instead of 5.2 s breaks the video off: no coins are credited and the chest
    // stays the open dialog.
    run.Run("click " + kPanel + "Main/Senior\nwait 2\n"
            "click HostApp/VideoAd/Close\nwait 0.5\n");
    EXPECT_EQ(run.driver.Game().Desktop()->Account().Coins(), coinsBefore);
    EXPECT_FALSE(Shown(run, kPanel + "SeniorView"));
    EXPECT_EQ(run.One("state\n")["dialog"], "TreasureChestPanel");
    ASSERT_NE(AndroidCallBack::Instance, nullptr);
    EXPECT_FALSE(AndroidCallBack::Instance->ShownTip().empty()) << "the failure is told";
}

TEST(TreasureChest, TheChestControlIsThereInCashModeOnly) {
    for (bool cash : {true, false}) {
        SCOPED_TRACE(cash ? "cash mode" : "plain mode");
        DriverRun run(1, [cash](Options& o) { o.cash = cash; });
        run.Run("wait 1\n");
        EXPECT_EQ(Shown(run, kChest + "ChestBtn"), cash);
    }
}

TEST(TreasureChest, TheWithdrawButtonLeavesTheChestForTheCashScreen) {
    DriverRun run;
    OpenChest(run);
    run.Run("click " + kPanel + "Main/WithDraw\nwait 0.5\n");
    // The list must hold the cash screen alone, which shows that the chest was closed and not
    // merely covered.
    EXPECT_EQ(run.One("visible\n")["visible"], nlohmann::json::array({"TiXianPanel"}));
}
