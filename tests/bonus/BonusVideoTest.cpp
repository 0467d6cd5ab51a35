// The daily sign-in board's and the login streak's PlayVideoEvent, called by
// the host by name and played through the desktop host app: the reward dialog
// shows what the account gained, with reward kind 3; a video closed early pays
// nothing and says so.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BonusRun.h"
#include "app/Options.h"
#include "host/AndroidCallBack.h"
#include "host/T.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostAccount.h"

namespace {

DesktopHost& Desktop(BonusRun& run) { return *run.driver.Game().Desktop(); }

}  // namespace

TEST(BonusVideo, EachPanelsPlayVideoEventPaysWhatTheRewardDialogShows) {
    for (const char* panel : {"SignInPanel", "NewSignPanel"}) {
        SCOPED_TRACE(panel);
        BonusRun run(1, [](Options& o) { o.fillRate = 1.0; });
        run.Run("wait 1.5\n");
        std::optional<RewardAmounts> dialog;
        auto opens = AndroidCallBack::routes.openRewardDialog;
        AndroidCallBack::routes.openRewardDialog = [&](const std::optional<RewardAmounts>& amounts) {
            if (amounts) dialog = amounts;
            opens(amounts);
        };
        const int before = Desktop(run).Account().Coins();
        const float envelope = T::playerYuE;
        AndroidCallBack::modularType = 4;
        run.Run(std::string("host ") + panel + " PlayVideoEvent\nframes 1\n");
        EXPECT_EQ(AndroidCallBack::modularType, 3);
        run.Run("wait 5.1\nclick HostApp/VideoAd/Close\nwait 0.5\n");
        const int credited = Desktop(run).Account().Coins() - before;
        EXPECT_GT(credited, 0);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->coins, credited);
        EXPECT_EQ(run.One("state\n")["dialog"], "RewardPanel");
        EXPECT_EQ(T::playerYuE, envelope) << "coins are the host's";
        AndroidCallBack::routes.openRewardDialog = opens;

        // Closed before its end: nothing paid, the failure said.
        run.Run("click GameRoot/Canvas/RewardPanel/Panel/OK\nwait 3\n");
        const int after = Desktop(run).Account().Coins();
        run.Run(std::string("host ") + panel + " PlayVideoEvent\nwait 1\nclick HostApp/VideoAd/Close\nwait 0.5\n");
        EXPECT_EQ(Desktop(run).Account().Coins(), after);
        EXPECT_EQ(AndroidCallBack::Instance->ShownTip(), "Failed to claim the reward");
    }
}
