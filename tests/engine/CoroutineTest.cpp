/*
 * Drives coroutines through a real scene and checks when they resume, when they stop and where
 * their exceptions go. A test starts a Task on the fixture's runner and then moves time itself
 * with Tick or RunSeconds, so the results do not depend on the machine's speed. Coroutines get
 * what they use as parameters and capture nothing, because a lambda written inside the call is
 * gone after that statement while the coroutine frame lives on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr Micros kFrame = 16667;

class Runner : public Component {};

struct Fixture : ::testing::Test {
    Scene scene;
    Node& node = scene.Root().CreateChild("Runner");
    Runner& runner = node.AddComponent<Runner>();
    std::vector<Micros> stamps;

    void Stamp() { stamps.push_back(scene.GetClock().EventTime()); }
    // Ticks whole frames until the unscaled clock reaches the end, so it may overshoot by part of
    // a frame: 0.2 s takes 12 ticks and ends after 200004 microseconds.
    void RunSeconds(double s) {
        for (Micros end = scene.GetClock().Now(true) + SecondsToMicros(s); scene.GetClock().Now(true) < end;) scene.Tick(kFrame);
    }
};

}  // namespace

using Coroutines = Fixture;

TEST_F(Coroutines, WaitsKeepExactTimingAcrossFrames) {
    runner.StartCoroutine([](Fixture& f) -> Task {
        for (int i = 0; i < 4; ++i) {
            // The first wait is due at 30000 but resumes in the tick that ends at 33334. EventTime
            // gives the due time and the next wait counts from it, so frame delays do not add up.
            co_await WaitSeconds(0.03);
            f.Stamp();
        }
    }(*this));
    RunSeconds(0.2);
    EXPECT_EQ(stamps, (std::vector<Micros>{30000, 60000, 90000, 120000}));
}

TEST_F(Coroutines, RunsSynchronouslyUntilFirstWaitAndAwaitsSubtasks) {
    std::vector<int> order;
    auto child = [](std::vector<int>& o) -> Task {
        o.push_back(2);
        co_await NextFrame();
        o.push_back(4);
    };
    runner.StartCoroutine([](std::vector<int>& o, decltype(child) c) -> Task {
        o.push_back(1);
        // The child runs up to its NextFrame before StartCoroutine returns. When it ends, the
        // parent goes on in the same tick, so one Tick yields both 4 and 5.
        co_await c(o);
        o.push_back(5);
    }(order, child));
    order.push_back(3);
    scene.Tick(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Coroutines, StopWhenOwnerIsDisabledOrDestroyed) {
    int ticks = 0;
    auto forever = [](int& t) -> Task {
        for (;;) {
            co_await NextFrame();
            ++t;
        }
    };
    runner.StartCoroutine(forever(ticks));
    scene.Tick(kFrame);
    EXPECT_EQ(ticks, 1);
    runner.SetEnabled(false);
    scene.Tick(kFrame);
    EXPECT_EQ(ticks, 1);

    // Enabling the owner again does not revive the stopped coroutine: with two loops running,
    // ticks would reach 3.
    runner.SetEnabled(true);
    runner.StartCoroutine(forever(ticks));
    scene.Tick(kFrame);
    EXPECT_EQ(ticks, 2);
    node.SetActive(false);
    scene.Tick(kFrame);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(scene.GetScheduler().RunningCount(), 0u);

    node.SetActive(true);
    runner.StartCoroutine(forever(ticks));
    scene.Destroy(node);
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_EQ(scene.GetScheduler().RunningCount(), 0u);
}

TEST_F(Coroutines, ACoroutineMayDisableItsOwner) {
    bool after = false;
    runner.StartCoroutine([](Runner& r, bool& a) -> Task {
        co_await WaitSeconds(0.1);
        r.SetEnabled(false);
        co_await WaitSeconds(0.1);
        a = true;
    }(runner, after));
    RunSeconds(0.5);
    EXPECT_FALSE(after);
    EXPECT_EQ(scene.GetScheduler().RunningCount(), 0u);
}

TEST_F(Coroutines, ScaledAndUnscaledWaits) {
    scene.GetClock().SetTimeScale(0.5f);
    bool scaled = false;
    bool unscaled = false;
    runner.StartCoroutine([](bool& s) -> Task { co_await WaitSeconds(1.0); s = true; }(scaled));
    runner.StartCoroutine([](bool& u) -> Task { co_await WaitSeconds(1.0, true); u = true; }(unscaled));
    // At half speed this is about 0.505 s of scaled time; the second run brings it to about 1.005
    // s, just past the wait.
    RunSeconds(1.01);
    EXPECT_TRUE(unscaled);
    EXPECT_FALSE(scaled);
    RunSeconds(1.0);
    EXPECT_TRUE(scaled);
}

TEST_F(Coroutines, ExceptionsAreNotSwallowed) {
    runner.StartCoroutine([]() -> Task {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    EXPECT_THROW(scene.Tick(kFrame), std::runtime_error);
}
