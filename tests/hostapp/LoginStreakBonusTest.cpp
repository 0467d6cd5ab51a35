// The login streak's bonus is paid, not only shown: the desktop host app adds
// it to the coins it credits, and the reward dialog marks it exactly then.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../app/DriverFixture.h"
#include "../board/BoardScript.h"
#include "app/StarfoldGame.h"
#include "bonus/NewSignPanel.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/LoginStreakBonus.h"
#include "hostapp/DesktopHost.h"
#include "screens/RewardTexts.h"

namespace {

constexpr const char* kDialog = "GameRoot/Canvas/RewardPanel/Panel/";
const std::string kEntry = "GameRoot/Canvas/StarGameMainView_English/NewSignBtn";

// The cast to a reference throws std::bad_cast if another host is in use, so this must not be
// called in a run with a scripted host.
DesktopHost& Desktop(DriverRun& run) { return dynamic_cast<DesktopHost&>(run.driver.Game().Host().Host()); }

engine::Node* At(DriverRun& run, const std::string& path) {
    // Paths given to At and Raw are relative to the reward dialog; kEntry is a full path for the
    // driver's click.
    return run.driver.Game().GetScene().Root().Find(std::string(kDialog) + path);
}
std::string Raw(DriverRun& run, const std::string& path) {
    engine::Node* node = At(run, path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(no text at " + path + ")";
}

// The coins the desktop host credits for a passed level with the streak at `count`
// (counted today already, so showing the panel tells the host the count unchanged).
int LevelRewardAt(DriverRun& run, int count) {
    // The stored date must equal the run's own day, 2027-01-04. With another date the panel could
    // count today as a new login and change `count`.
    run.Run("setpref NewSignCount int " + std::to_string(count) + "\nsetpref NewSignPanel string 20270104\nwait 2\n");
    run.Run("click " + kEntry + "\nwait 0.5\nclick GameRoot/Canvas/StarGameMainView_English/NewSignPanel/Panel/Close\n"
            "wait 0.5\n");
    // Read only after the panel has been opened and closed, so the difference returned at the end
    // covers the level's reward alone.
    const int before = Desktop(run).Account().Coins();
    // Sets up a board row with two equal blocks side by side, so that the one tap below can clear
    // the group and lead to the reward.
    run.Run(BoardLine({"00........"}));
    StarGameMainView::Instance->Context()->score = 5000;
    T::score = 5000;
    run.Run("tap 0 9\nwait 6\n");
    return Desktop(run).Account().Coins() - before;
}

void OnTheFourthOfJanuary(Options& o) { o.localTime = 1799064000LL * 1000000; }  // 2027-01-04T12:00:00

}  // namespace

TEST(LoginStreakBonus, TheDesktopHostPaysTheBonusTheDialogMarks) {
    DriverRun plain(7, OnTheFourthOfJanuary);
    // A streak of 0 gives the reward without a bonus, the base against which the other counts are
    // measured.
    const int base = LevelRewardAt(plain, 0);
    ASSERT_GT(base, 0);
    for (int count : {0, 1, 2, 3, 7, 8}) {
        SCOPED_TRACE(count);
        // The seed 7 has to match that of the plain run, or the base reward could differ and the
        // percentages would no longer compare.
        DriverRun run(7, OnTheFourthOfJanuary);  // the same draws: the same base reward
        const int credited = LevelRewardAt(run, count);
        const int percent = RewardTexts::BonusPercent(count);
        EXPECT_EQ(credited, RewardTexts::WithBonus(base, count));
        // Works the sum out independently of WithBonus. The division by 100.0 keeps the fraction
        // for lround: a base of 125 with 10 percent gives 137.5 and so 138.
        EXPECT_EQ(credited, static_cast<int>(std::lround(base * (100 + percent) / 100.0)));
        EXPECT_EQ(Desktop(run).Account().LoginCount(), count) << "the host keeps the count it was told";
        const std::string mark = percent > 0 ? "<color=red>(+" + std::to_string(percent) + "%)</color>" : "";
        EXPECT_EQ(Raw(run, "FirstMain/b_2"), "+" + std::to_string(credited) + mark)
            << "the dialog shows what was paid, marked exactly when the bonus is in it";
        engine::Node* line = At(run, "LoginBonus");
        EXPECT_EQ(line && line->ActiveInHierarchy(), count > 0);
    }
}

TEST(LoginStreakBonus, AHostWithoutTheMethodGetsNoMarkAndNoBonusLine) {
    DriverRun run(1, "script");
    // The script answers only these three methods, so setLoginCount finds no reply. TellHost
    // therefore returns false and the remembered count stays 0, which keeps the dialog unmarked.
    run.Run("answer getMoneyUnit \"$\"\nanswer getNumberOfDigits \"0.00\"\nanswer getUserCoin 1120\nwait 1\n");
    EXPECT_FALSE(NewSignPanel::TellHost(7));
    EXPECT_EQ(AndroidCallBack::loginCount, 0);
    run.Run("host AndroidCallBack onCoinCallBack 120,0.5,0\nwait 1.1\n");
    EXPECT_EQ(Raw(run, "FirstMain/b_2"), "+120");
    engine::Node* line = At(run, "LoginBonus");
    EXPECT_FALSE(line && line->ActiveInHierarchy()) << "no bonus is promised that no one pays";
}

TEST(LoginStreakBonus, TheDesktopHostRefusesACountItCannotTrust) {
    DriverRun run;
    run.Run("wait 1\n");
    DesktopHost& host = Desktop(run);
    for (const char* text : {"-1", "2.5", "many", ""}) {
        SCOPED_TRACE(text);
        // Set to 7 before each bad text, so the 0 found afterwards shows that the refusal cleared
        // the old count and did not merely leave it.
        host.Account().SetLoginCount(7);
        EXPECT_FALSE(std::get<bool>(host.Call(HostMethodNamed("setLoginCount"), {std::string(text)})));
        EXPECT_EQ(host.Account().LoginCount(), 0) << "no bonus on a bad count";
    }
    EXPECT_TRUE(std::get<bool>(host.Call(HostMethodNamed("setLoginCount"), {std::string("4")})));
    EXPECT_EQ(host.Account().LoginCount(), 4);
}
