/*
 * Runs tweens on a scene whose clock moves only when a test ticks it, and checks the values and
 * moments they reach. RunSeconds ticks in fixed frames and so overshoots the asked length by up to
 * a frame; where a value in mid-flight must be close, it is worked out from the clock instead.
 * Callbacks and awaiting coroutines read EventTime, which gives the moment a tween ended rather
 * than the frame that noticed it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr Micros kFrame = 16667;

class Runner : public Component {};

void RunSeconds(Scene& scene, double s) {
    // Counts unscaled time: at a time scale of 0 the scaled clock stands still and this loop would
    // never end.
    for (Micros end = scene.GetClock().Now(true) + SecondsToMicros(s); scene.GetClock().Now(true) < end;) scene.Tick(kFrame);
}

}  // namespace

TEST(Ease, ValuesAtKnownPoints) {
    struct Case { Ease ease; float t; float expected; };
    // OutBounce first touches 1 at 1 / 2.75 and then drops back, which is why it is lower again,
    // 0.765625, at the later t of 0.5.
    for (Case c : {Case{Ease::Linear, 0.25f, 0.25f}, {Ease::OutQuad, 0.5f, 0.75f}, {Ease::InQuad, 0.5f, 0.25f},
                   {Ease::InOutSine, 0.5f, 0.5f}, {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutBounce, 0.5f, 0.765625f},
                   {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, {Ease::OutBack, 1.0f, 1.0f}, {Ease::OutCubic, 0.5f, 0.875f}}) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutBounce, Ease::InOutSine, Ease::OutBack, Ease::OutElastic}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Tween, MovesWithDefaultOutQuadAndCompletesOnTime) {
    Scene scene;
    Node& n = scene.Root().CreateChild("N");
    n.rect.anchoredPosition = {-1200, 0};
    Micros completedAt = -1;
    DoAnchorPos(n, {0, 0}, 0.25).OnComplete([&] { completedAt = scene.GetClock().EventTime(); });
    RunSeconds(scene, 0.12);
    // Eight frames have run by now, 133336 us and not 120000, so t is about 0.533 and x about
    // -261.
    float t = static_cast<float>(scene.GetClock().Now()) / 250000.0f;
    EXPECT_NEAR(n.rect.anchoredPosition.x, -1200 + 1200 * t * (2 - t), 0.5f);
    RunSeconds(scene, 0.2);
    EXPECT_EQ(n.rect.anchoredPosition, (Vec2{0, 0}));
    // The fifteenth frame comes at 250005, yet the callback sees the tween's own end.
    EXPECT_EQ(completedAt, 250000);
}

TEST(Tween, DelayLoopsAndYoyo) {
    Scene scene;
    Node& n = scene.Root().CreateChild("N");
    // The delay comes once, before two loops of 0.5 s, so all is over at 1.5 s, back at the scale
    // it started from.
    DoScale(n, 2.0f, 0.5).SetDelay(0.5).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    RunSeconds(scene, 0.45);
    EXPECT_EQ(n.scale.x, 1.0f);
    RunSeconds(scene, 0.3);  // 0.25 s into the first loop
    EXPECT_NEAR(n.scale.x, 1.5f, 0.05f);
    RunSeconds(scene, 0.5);  // 0.25 s into the way back
    EXPECT_NEAR(n.scale.x, 1.5f, 0.05f);
    RunSeconds(scene, 0.5);
    EXPECT_EQ(n.scale.x, 1.0f);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0u);
}

TEST(Tween, EndlessYoyoPulseUntilKilled) {
    Scene scene;
    Node& n = scene.Root().CreateChild("N");
    TweenHandle pulse = DoScale(n, 1.1f, 0.6).SetLoops(-1, LoopType::Yoyo);
    RunSeconds(scene, 10);
    EXPECT_TRUE(pulse.IsActive());
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

TEST(Tween, KilledWithItsTargetWithoutCallback) {
    Scene scene;
    Node& n = scene.Root().CreateChild("N");
    bool called = false;
    TweenHandle h = DoRotate(n, 90, 1.0).OnComplete([&] { called = true; });
    scene.Tick(kFrame);
    scene.Destroy(n);
    // Longer than the tween would have lasted, so a callback left behind would have come by now.
    RunSeconds(scene, 2);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(called);
}

TEST(Tween, UnscaledTweenIgnoresTimeScale) {
    Scene scene;
    scene.GetClock().SetTimeScale(0.0f);
    Node& n = scene.Root().CreateChild("N");
    DoAnchorPosX(n, 100, 0.3).SetUnscaled().SetEase(Ease::OutBounce);
    // Left on scaled time, which stands still here, as the contrast to x.
    DoAnchorPosY(n, 100, 0.3);
    RunSeconds(scene, 0.35);
    EXPECT_EQ(n.rect.anchoredPosition.x, 100);
    EXPECT_EQ(n.rect.anchoredPosition.y, 0);
}

TEST(Tween, CoroutineAwaitsTweenEndAtItsExactMoment) {
    Scene scene;
    Node& n = scene.Root().CreateChild("N");
    auto& runner = n.AddComponent<Runner>();
    Micros resumedAt = -1;
    // The lambda takes references as parameters instead of capturing: the coroutine's frame keeps
    // its parameters, while captures would die with the temporary lambda at the end of this
    // statement, long before the tween ends.
    runner.StartCoroutine([](Node& node, Scene& s, Micros& at) -> Task {
        co_await DoScale(node, 0.0f, 0.3);
        at = s.GetClock().EventTime();
        co_await DoScale(node, 1.0f, 0.2);  // chained: starts at 0.3, not at the frame
    }(n, scene, resumedAt));
    RunSeconds(scene, 0.34);
    EXPECT_EQ(resumedAt, 300000);
    // The clock is at 350007, 50007 us into the second tween, so t is 0.25 and the scale about
    // 0.44.
    EXPECT_NEAR(n.scale.x, Evaluate(Ease::OutQuad, (scene.GetClock().Now() - 300000) / 200000.0f), 1e-4f);
}

TEST(Tween, KillWithCompleteJumpsToEnd) {
    Scene scene;
    Node& n = scene.Root().CreateChild("N");
    int calls = 0;
    TweenHandle h = DoSize(n, {300, 40}, 1.0).OnComplete([&] { ++calls; });
    scene.Tick(kFrame);
    // One frame of a whole second has run; with true, Kill sets the end value and calls OnComplete
    // before it returns.
    h.Kill(true);
    EXPECT_EQ(n.Size(), (Vec2{300, 40}));
    EXPECT_EQ(calls, 1);
}
