// The host's money callback on the scene root: the reward dialog shows what
// the host gave it, and never shows itself without amounts.
#include <gtest/gtest.h>

#include "../app/DriverFixture.h"
#include "OpenDialogs.h"
#include "engine/core/Log.h"
#include "host/AndroidCallBack.h"
#include "screens/RewardPanel.h"

TEST(MoneyCallback, ShowsTheRewardDialogOnlyWithTheHostsAmountsWaiting) {
    struct Case {
        const char* name;
        bool amountsWaiting;
        const char* text;
        bool shown;
        bool logged;  // a line saying the text is not two numbers
    };
    const Case cases[] = {
        {"amounts waiting", true, "12,3400", true, false},
        {"nothing waiting", false, "12,3400", false, false},
        {"not two numbers", true, "12", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun run(1, "script");
        run.Run("wait 1\n");
        if (c.amountsWaiting) {
            AndroidCallBack::modularType = 3;  // a screen's video: the dialog waits to be asked
            AndroidCallBack::routes.openRewardDialog(RewardAmounts{300.0, 0.3, 150.0, 0.0});
        }
        std::vector<std::string> lines;
        const int listener = engine::Log::AddListener([&lines](const engine::LogMessage& m) {
            if (m.message.find("money callback") != std::string::npos) lines.push_back(m.message);
        });
        run.Run(std::string("host GameRoot MoneyCallback ") + c.text + "\nwait 0.5\n");
        engine::Log::RemoveListener(listener);
        auto* dialog = OpenDialog<RewardPanel>(RewardPanel::kName);
        EXPECT_EQ(dialog && dialog->IsOpen(), c.shown);
        EXPECT_EQ(!lines.empty(), c.logged);
    }
}
