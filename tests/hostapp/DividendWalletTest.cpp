// The daily dividend's and the payoff tasks' envelope money through the
// desktop host app: the balance, its stored value and the host's envelope
// wallet agree after each credit, and after a kill at any frame around one.
#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <set>
#include <string>

#include "../TestAssets.h"
#include "../app/DriverFixture.h"
#include "engine/prefs/PrefStore.h"
#include "host/EnvelopeBalance.h"
#include "host/GameEvents.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"
#include "screens/GiveHBDoubleView.h"

namespace {

constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";

void At2027January5(Options& o) {
    o.localTime = 1799150400LL * 1000000;  // 2027-01-05T12:00:00
    o.fillRate = 1.0;
}

int Stored(engine::PrefStore& prefs) { return static_cast<int>(std::lround(static_cast<double>(prefs.GetFloat("playerYuE")) * 100.0)); }

// The game's three figures of the balance and the host's wallet.
void ExpectAllAgree(DriverRun& run, const std::string& after) {
    const int wallet = run.driver.Game().Desktop()->Account().EnvelopeWallet();
    EXPECT_EQ(EnvelopeBalance::Hundredths(), wallet) << after;
    EXPECT_EQ(Stored(run.driver.Game().Prefs()), wallet) << after;
}

// A first envelope, through the claim-again dialog, which begins the dividend.
void FirstEnvelope(DriverRun& run) {
    run.Run("wait 1\nopen " + std::to_string(GiveHBDoubleView::kIndex) + "\nwait 3.2\nclick GameRoot/Canvas/"
            "GiveHBDoubleView/Panel/CloseBtn\nwait 0.5\n");
    ASSERT_TRUE(FramesUntilAnswered(run));
}

}  // namespace

TEST(DividendWallet, TheDividendAndAPayoffClaimKeepTheBalanceTheStoreAndTheHostsWalletEqual) {
    DriverRun run(1, At2027January5);
    FirstEnvelope(run);
    ExpectAllAgree(run, "the first envelope");
    const int before = EnvelopeBalance::Hundredths();
    run.Run("wait 20\n");
    EXPECT_GT(EnvelopeBalance::Hundredths(), before) << "the dividend's run paid";
    ExpectAllAgree(run, "twenty seconds of the dividend");

    GameEvents::Emit({GameEventKind::PropUsed});
    const std::string hub = std::string(kBoard) + "BonusHub/";
    const std::string row = std::string(kBoard) + "ItemManger/Panel/Rows/5/Claim";
    run.Run("click " + hub + "HubBtn\nwait 0.5\nclick " + hub + "BonusHubPanel/Main/Slots/Slot3/PayoffEntry\nwait 0.5\n" +
            "click " + row + "\nwait 5.2\nclick HostApp/VideoAd/Close\nwait 1\n");
    EXPECT_EQ(run.One("state\n")["dialog"], "GiveHBDoubleView");
    ExpectAllAgree(run, "a payoff claim");

    // The free run over, a run bought with the desktop host's video pays on.
    run.Run("wait 3\nclick GameRoot/Canvas/GiveHBDoubleView/Panel/CloseBtn\nwait 300\n");
    const std::string panel = std::string(kBoard) + "FenHong/MeiRiFenHongView/Panel/";
    run.Run("click " + hub + "HubBtn\nwait 0.5\nclick " + hub + "BonusHubPanel/Main/Slots/Slot2/FenHongEntry\nwait 0.5\n" +
            "click " + panel + "AddBtn\nwait 5.2\nclick HostApp/VideoAd/Close\nwait 1\n");
    EXPECT_EQ(run.One("pref OnClickTime\n")["value"], 1);
    const int bought = EnvelopeBalance::Hundredths();
    run.Run("wait 60\n");
    EXPECT_GT(EnvelopeBalance::Hundredths(), bought);
    ExpectAllAgree(run, "a bought run");
}

TEST(DividendWallet, AKillAtAnyFrameAroundTheDividendsCreditKeepsThemEqual) {
    std::set<int> wallets;
    for (int frame = 0; frame <= 70; frame += 5) {
        SCOPED_TRACE(frame);
        TempDir data;
        EXPECT_EXIT(
            {
                DriverRun run(1, [&](Options& o) {
                    At2027January5(o);
                    o.dataDir = data.Path().string();
                });
                FirstEnvelope(run);
                // The next second of the run makes a whole hundredth.
                run.driver.Game().Prefs().SetInt("FenHongAccrual", 80);
                run.Run("frames " + std::to_string(frame) + "\n");
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
        DesktopHost::Settings settings;
        settings.dataDir = data.Path();
        DesktopHost host(settings);
        EXPECT_GT(host.Account().EnvelopeWallet(), 0);
        EXPECT_EQ(Stored(*prefs), host.Account().EnvelopeWallet());
        wallets.insert(host.Account().EnvelopeWallet());
    }
    EXPECT_EQ(wallets.size(), 2u) << "the kills fell before and after the credit";
}

// The claim, its count and its envelope stand or fall together: a kill at any frame around the claim's credit
// leaves either none of them or all, and the host's wallet with the stored balance.
TEST(DividendWallet, AKillAtAnyFrameAroundAPayoffClaimKeepsTheClaimWithItsEnvelope) {
    std::set<int> wallets;
    for (int frame = 0; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        TempDir data;
        EXPECT_EXIT(
            {
                DriverRun run(1, [&](Options& o) {
                    At2027January5(o);
                    o.dataDir = data.Path().string();
                });
                run.Run("wait 1\n");
                GameEvents::Emit({GameEventKind::PropUsed});
                const std::string hub = std::string(kBoard) + "BonusHub/";
                run.Run("click " + hub + "HubBtn\nwait 0.5\nclick " + hub +
                        "BonusHubPanel/Main/Slots/Slot3/PayoffEntry\nwait 0.5\nclick " + kBoard +
                        "ItemManger/Panel/Rows/5/Claim\nwait 5.2\nclick HostApp/VideoAd/Close\nframes " +
                        std::to_string(frame) + "\n");
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        auto prefs = engine::PrefStore::Open(data.Path() / "prefs.db");
        DesktopHost::Settings settings;
        settings.dataDir = data.Path();
        DesktopHost host(settings);
        const int wallet = host.Account().EnvelopeWallet();
        EXPECT_EQ(Stored(*prefs), wallet);
        const bool claimed = prefs->GetInt("5index") == 1;
        EXPECT_EQ(claimed, wallet > 0);
        EXPECT_EQ(prefs->GetInt("MeiRiTiXianHBNum"), claimed ? 1 : 0);
        EXPECT_EQ(prefs->GetInt("DayTally.TasksClaimed"), claimed ? 1 : 0);
        wallets.insert(wallet);
    }
    EXPECT_EQ(wallets.size(), 2u) << "the kills fell before and after the claim";
}
