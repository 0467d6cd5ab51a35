/*
 * Checks the panel pop animation frame by frame against a separately computed curve, and checks
 * when its end is reported. PanelScene owns a scene with one panel and advances it in fixed
 * frames. The tests start an animation, run past its 0.4 s length, then read the scale and the
 * recorded times. Awaiter covers the coroutine route to the same ending.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/scene/Task.h"
#include "views/Tools.h"

using engine::Micros;

namespace {

// 400000 µs is not a whole number of frames: frame 24 ends at 400008. The tests can therefore tell
// the exact event time from the frame's time.
constexpr Micros kFrame = 16667;

// The scale `t` µs into a pop from `start` through 1.2 to `end`, 0.2 s per step, linear.
float PopScaleAt(Micros t, float start, float end) {
    // Closing at t = 300000 gives 1.2 + (0 - 1.2) * 0.5 = 0.6; opening at the same t gives 1.1.
    if (t >= 400000) return end;
    if (t <= 200000) return start + (1.2f - start) * static_cast<float>(t) / 200000.0f;
    return 1.2f + (end - 1.2f) * static_cast<float>(t - 200000) / 200000.0f;
}

struct PanelScene {
    engine::Scene scene;
    engine::Node& panel = scene.Root().CreateChild("Panel");
    Micros Now() { return scene.GetClock().Now(); }
    // Stops at the first frame at or past `end`, so the clock may overrun by less than a frame.
    // `eachFrame` sees the state after the tick.
    void RunUntil(Micros end, const std::function<void()>& eachFrame = {}) {
        while (Now() < end) {
            scene.Tick(kFrame);
            if (eachFrame) eachFrame();
        }
    }
};

class Awaiter : public engine::Component {
public:
    Micros resumedAt = -1;
    engine::Task OpenAndWait(engine::Node& panel) {
        co_await Tools::OpenPanelAnimator(panel);
        resumedAt = GetScene().GetClock().EventTime();
    }
};

}  // namespace

TEST(PanelAnimator, OpensAndClosesThroughTheOvershootThenCallsBackOnce) {
    struct Case {
        const char* name;
        bool open;
        float start;
        float end;
    };
    for (const Case& c : {Case{"open", true, 0.0f, 1.0f}, Case{"close", false, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        PanelScene s;
        int calls = 0;
        Micros calledAt = -1;
        auto callback = [&] {
            ++calls;
            calledAt = s.scene.GetClock().EventTime();
        };
        if (c.open) {
            Tools::OpenPanelAnimator(s.panel, callback);
            EXPECT_EQ(s.panel.scale.x, 0.0f) << "an opening panel starts from nothing at once";
        } else {
            Tools::ClosePanelAnimator(s.panel, callback);
        }
        s.RunUntil(600000, [&] {
            float expected = PopScaleAt(s.Now(), c.start, c.end);
            EXPECT_NEAR(s.panel.scale.x, expected, 1e-4f) << "at " << s.Now();
            EXPECT_EQ(s.panel.scale.x, s.panel.scale.y);
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(calledAt, 400000);
    }
}

TEST(PanelAnimator, ReopeningWhileClosingCancelsTheCloseAndItsCallback) {
    PanelScene s;
    bool hidden = false;
    bool opened = false;
    Tools::ClosePanelAnimator(s.panel, [&] { hidden = true; });
    // The close would call back at 400000, so it is still running here.
    s.RunUntil(300000);
    Tools::OpenPanelAnimator(s.panel, [&] { opened = true; });
    s.RunUntil(1000000);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(opened);
    EXPECT_EQ(s.panel.scale.x, 1.0f);
}

TEST(PanelAnimator, ASequenceCanAwaitTheOpening) {
    PanelScene s;
    auto& awaiter = s.scene.Root().CreateChild("Runner").AddComponent<Awaiter>();
    // Moves the clock off zero, so the wait is measured from the start of the coroutine:
    // resumption is due at 16667 + 400000 = 416667.
    s.scene.Tick(kFrame);
    Micros startedAt = s.Now();
    awaiter.StartCoroutine(awaiter.OpenAndWait(s.panel));
    s.RunUntil(startedAt + 600000);
    EXPECT_EQ(awaiter.resumedAt, startedAt + 400000);
}

TEST(PanelAnimator, APanelDestroyedMidwayNeverCallsBack) {
    PanelScene s;
    bool called = false;
    Tools::OpenPanelAnimator(s.panel, [&] { called = true; });
    s.RunUntil(100000);
    s.scene.Destroy(s.panel);
    // Runs well past 400000, when the callback would have been due.
    s.RunUntil(600000);
    EXPECT_FALSE(called);
}
