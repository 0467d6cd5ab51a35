/*
 * Tests a press lock, which blocks repeated presses until it is released or its time runs out, and
 * a countdown coroutine. Both are driven by ticking a real scene in steps of 0.1 s, with an owner
 * component that passes its frame time on to the lock. Time therefore passes just when a test runs
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Countdown.h"
#include "engine/scene/PressLock.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr Micros kFrame = 100000;  // 0.1 s: the lock times fall on frame ends

// Counts a TakeFor lock on its frames, as a dialog does.
class LockOwner : public Component {
public:
    PressLock lock;
    void Update(float dt) override { lock.Tick(dt); }
};

// The members are initialised in this order: the node comes from the scene and the owner from the
// node, so the scene has to stay first.
struct Fixture : ::testing::Test {
    Scene scene;
    Node& node = scene.Root().CreateChild("Owner");
    LockOwner& owner = node.AddComponent<LockOwner>();

    void RunSeconds(double s) {
        // Adding 0.5 rounds to the nearest frame. A product such as 0.9 * 10, landing a hair under
        // 9, would otherwise be cut to 8 frames.
        for (int frames = static_cast<int>(s * 10.0 + 0.5); frames > 0; --frames) scene.Tick(kFrame);
    }
};

}  // namespace

using PressLocks = Fixture;
using Countdowns = Fixture;

TEST_F(PressLocks, TakenOnceUntilReleased) {
    EXPECT_TRUE(owner.lock.TryTake());
    EXPECT_FALSE(owner.lock.TryTake());
    RunSeconds(10.0);  // a lock without a time waits for its release
    EXPECT_TRUE(owner.lock.Held());
    owner.lock.Release();
    EXPECT_TRUE(owner.lock.TryTake());
}

TEST_F(PressLocks, TimedLockCountsOnlyTheOwnersShownFrames) {
    owner.lock.TakeFor(3.0f);
    RunSeconds(2.0);
    node.SetActive(false);  // a hidden dialog keeps its lock
    RunSeconds(5.0);
    node.SetActive(true);
    EXPECT_TRUE(owner.lock.Held());
    // Shown time is now 2.0 + 0.9 = 2.9 s of 3, as the 5 hidden seconds do not count; the next 0.2
    // s passes the end.
    RunSeconds(0.9);
    EXPECT_TRUE(owner.lock.Held());
    RunSeconds(0.2);
    EXPECT_FALSE(owner.lock.Held());
    // Taken again, it counts its full time afresh.
    owner.lock.TakeFor(3.0f);
    RunSeconds(2.9);
    EXPECT_TRUE(owner.lock.Held());
    RunSeconds(0.2);
    EXPECT_FALSE(owner.lock.Held());
}

TEST_F(PressLocks, HeldByACoroutineOnGameOrRealTime) {
    struct Case {
        float timeScale;
        bool realTime;
        double heldSeconds;  // of frames, which are real time
    };
    // One second of game time at scale 0.5 takes 2 s of frames, but in real time it takes 1 s
    // whatever the scale.
    for (const Case& c : {Case{1.0f, false, 1.0}, Case{0.5f, false, 2.0}, Case{0.5f, true, 1.0}}) {
        SCOPED_TRACE(c.timeScale);
        scene.GetClock().SetTimeScale(c.timeScale);
        owner.StartCoroutine(owner.lock.HoldFor(1.0, c.realTime));
        // No frame has run yet, so the coroutine must take the lock as soon as it is started.
        EXPECT_FALSE(owner.lock.TryTake());
        RunSeconds(c.heldSeconds - 0.1);
        EXPECT_TRUE(owner.lock.Held());
        RunSeconds(0.2);
        EXPECT_FALSE(owner.lock.Held());
    }
}

TEST_F(Countdowns, ShowsEachNumberForOneStepThenGoesOn) {
    std::vector<std::string> shown;
    auto show = [&shown](int left) { shown.push_back(std::to_string(left)); };
    // What the coroutine uses comes in as parameters, which live in its frame. Captures would
    // belong to the temporary lambda, which is gone when the coroutine resumes.
    owner.StartCoroutine([](decltype(show) s, std::vector<std::string>& out) -> Task {
        co_await CountDown(3, s);
        out.push_back("done");
    }(show, shown));
    EXPECT_EQ(shown, (std::vector<std::string>{"3"}));
    RunSeconds(1.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2"}));
    // 2.9 s in total: the 1 stays up until its own second is over, and the 0.1 s below completes
    // it.
    RunSeconds(1.9);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    RunSeconds(0.1);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "done"}));
}

TEST_F(Countdowns, FromNothingGoesOnAtOnce) {
    bool done = false;
    owner.StartCoroutine([](bool& d) -> Task {
        co_await CountDown(0, [](int) { ADD_FAILURE() << "nothing to show"; });
        d = true;
    }(done));
    // Checked without a single tick: counting from 0 may not wait even one frame.
    EXPECT_TRUE(done);
}
