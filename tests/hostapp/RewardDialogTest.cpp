// The desktop host app's coin rewards open the game's reward dialog, with the
// amounts its account was credited.
#include <gtest/gtest.h>

#include <cmath>

#include "../app/DriverFixture.h"
#include "../board/BoardScript.h"
#include "app/StarfoldGame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "hostapp/DesktopHost.h"
#include "screens/GameScenes.h"

namespace {

using json = nlohmann::json;

// A cast to a reference throws std::bad_cast when the run's host is not a DesktopHost, so a test
// on the wrong host stops here instead of reading through a null pointer.
DesktopHost& Desktop(DriverRun& run) { return dynamic_cast<DesktopHost&>(run.driver.Game().Host().Host()); }

std::string Shown(DriverRun& run, const std::string& path) {
    return run.One("text GameRoot/Canvas/RewardPanel/Panel/" + path + "\n")["text"].get<std::string>();
}

// The balance the host's account can pay out: its cash in whole hundredths, rounded down.
std::string Payable(DriverRun& run) {
    return TrimMoneyText(HundredthsText(static_cast<int>(std::floor(Desktop(run).Account().Cash() * 100.0 + 1e-6))));
}

// Level one passed with a pair, its target already reached.
void PassALevel(DriverRun& run) {
    run.Run(BoardLine({"00........"}));
    StarGameMainView::Instance->Context()->score = 5000;
    T::score = 5000;
    run.Run("tap 0 9\n");
}

}  // namespace

TEST(RewardDialog, APassedLevelInCashModeShowsWhatTheHostCreditedAndOkStartsTheNextLevel) {
    DriverRun run;  // the desktop host app, cash mode
    run.Run("wait 1\n");
    ASSERT_TRUE(AndroidCallBack::isIbu);
    PassALevel(run);
    // Past the host's patience of 60 s: the dialog waits for the player, not for a timer.
    auto visible = run.One("wait 70\nvisible\n")["visible"];
    EXPECT_EQ(visible, json::array({"RewardPanel"}));
    const int credited = Desktop(run).Account().Coins();
    ASSERT_GT(credited, 0);
    EXPECT_EQ(Shown(run, "FirstMain/b_2"), "+" + std::to_string(credited));
    EXPECT_EQ(Shown(run, "FirstMain/c_2"), "Balance: $" + Payable(run));
    auto state = run.One("state\n");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["taps"], false) << "the next level waits for the player's OK";

    run.Run("click GameRoot/Canvas/RewardPanel/Panel/OK\nwait 0.9\n");
    EXPECT_EQ(run.One("text GameRoot/Canvas/CoinAni/Target/Money\n")["text"].get<std::string>().empty(), false)
        << "coins fly and the balance counts";
    state = run.One("wait 1\nstate\n");
    EXPECT_EQ(state["taps"], true) << "the next level is up";
    EXPECT_EQ(state["grid"][0].get<std::string>().find('.'), std::string::npos) << "a full new board";
    // The flight's count stays until it has shown the whole amount.
    EXPECT_EQ(run.One("wait 0.5\nvisible\n")["visible"], json::array());
}

TEST(RewardDialog, AWatchedVideoWithCoinsShowsTheCreditAndTheDoubleAddsOnlyWhatWasPaidAgain) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\nhost AndroidCallBack ShowProgress\nwait 5.1\nclick HostApp/VideoAd/Close\nwait 1.2\n");
    const int first = Desktop(run).Account().Coins();
    ASSERT_GT(first, 0);
    EXPECT_EQ(run.One("visible\n")["visible"], json::array({"RewardPanel"}));
    EXPECT_EQ(Shown(run, "FirstMain/b_2"), "+" + std::to_string(first));

    run.Run("click GameRoot/Canvas/RewardPanel/Panel/Double\nwait 5.1\nclick HostApp/VideoAd/Close\nwait 1.2\n");
    const int both = Desktop(run).Account().Coins();
    EXPECT_EQ(both, 2 * first) << "the desktop host pays the claim once more";
    EXPECT_EQ(Shown(run, "FirstMain/b_2"), "+" + std::to_string(both)) << "the dialog shows both credits, no more";
    EXPECT_EQ(Shown(run, "FirstMain/c_2"), "Balance: $" + Payable(run));
}

TEST(RewardDialog, AFailedDoubleVideoClosesTheDialogAndTheNextLevelStillStarts) {
    DriverRun run(1, [](Options& o) { o.fillRate = 1.0; });
    run.Run("wait 1\n");
    PassALevel(run);
    run.Run("wait 6\n");
    ASSERT_EQ(run.One("visible\n")["visible"], json::array({"RewardPanel"}));
    const int credited = Desktop(run).Account().Coins();
    // Closed before its end: the host answers a forfeited video.
    run.Run("click GameRoot/Canvas/RewardPanel/Panel/Double\nwait 2\nclick HostApp/VideoAd/Close\nwait 1\n");
    EXPECT_EQ(run.One("visible\n")["visible"], json::array());
    EXPECT_EQ(Desktop(run).Account().Coins(), credited) << "nothing more credited";
    auto state = run.One("state\n");
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["taps"], true) << "the passed level does not wait for an OK that can no longer come";
    // The flag is static and outlives the dialog, so a failed double has to put it down too.
    EXPECT_FALSE(AndroidCallBack::isDouble);
}

TEST(RewardDialog, AReloadedSceneKeepsTheRewardRoutes) {
    DriverRun run;
    run.Run("wait 1\n");
    // The load is asynchronous, and the wait gives it frames to finish. The routes are static, so
    // this also catches an old scene that clears them on its way out after the new one has set
    // them.
    GameScenes::LoadAsync(run.driver.Game().GetServices(), "Game_English");
    run.Run("wait 1\n");
    EXPECT_TRUE(AndroidCallBack::routes.openRewardDialog);
    EXPECT_TRUE(AndroidCallBack::routes.coinFlight);
}
