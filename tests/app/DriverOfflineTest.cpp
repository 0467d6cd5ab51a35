#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "DriverFixture.h"
#include "app/StarfoldGame.h"
#include "host/ServerTime.h"

// No network: the server time and the remote configuration point at a port
// where nothing listens. The game starts at the splash and plays as usual.
TEST(Offline, TheGameStartsAndPlaysWithoutNetworkAndNoDayIsNew) {
    DriverRun run(1, [](Options& o) {
        o.splash = true;
        o.timeServer = "http://127.0.0.1:9/api/getSysTime.do";
        o.configHost = "http://127.0.0.1:9/";
    });
    auto state = run.Run("wait 2.5\nstate\n").back();
    EXPECT_EQ(state["scene"], "Game_English");
    ASSERT_EQ(state["taps"], true);
    run.Run("board .......... .......... .......... .......... .......... .......... .......... .......... "
            "1......... 00........\n");
    state = run.Run("tap 0 9\nwait 1.5\nstate\n").back();
    EXPECT_EQ(state["score"], 20);

    std::optional<bool> newDay;
    ServerTime::IsNewDay(run.driver.Game().Prefs(), "SignIn", [&](bool isNew) { newDay = isNew; });
    // The request runs on the web worker in real time; frames deliver its answer.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!newDay && std::chrono::steady_clock::now() < limit) {
        run.Run("frames 1\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(newDay.has_value()) << "a refused connection answers";
    EXPECT_FALSE(*newDay);
}
