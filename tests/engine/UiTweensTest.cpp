/*
 * Runs fades, colour blends and fills on a scene ticked in fixed frames, and compares the values
 * with the easing formula. Expected values are worked out from the scene's clock and not from the
 * requested time, because whole frames overshoot it a little. The last two tests cover a tween
 * whose node is destroyed and a component outside any scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

// About a sixtieth of a second, in microseconds.
constexpr Micros kFrame = 16667;

void RunSeconds(Scene& scene, double s) {
    // The end is fixed once, then whole frames run until it is reached. For 0.25 s that is 15
    // frames, or 250005 microseconds.
    for (Micros end = scene.GetClock().Now(true) + SecondsToMicros(s); scene.GetClock().Now(true) < end;) scene.Tick(kFrame);
}

// Fast at first, then slowing: at t = 0.5 it gives 0.75, so a fade from 1 to 0 is then at 0.25.
float OutQuad(float t) { return t * (2 - t); }

}  // namespace

TEST(UiTweens, FadesReachTheirAlphaEasedOutAndCallBack) {
    // Pairs the tween with a way to read its alpha, which images and texts keep in their colour
    // and groups in a float.
    struct Fade {
        TweenHandle tween;
        std::function<float()> alpha;
    };
    struct Case {
        const char* what;
        std::function<Fade(Node&)> start;  // fades 1 -> 0 over 0.5 s
    };
    const Case cases[] = {
        {"image", [](Node& n) {
             auto& i = n.AddComponent<Image>();
             return Fade{DoFade(i, 0.0f, 0.5), [&i] { return i.color.Alpha(); }};
         }},
        {"text", [](Node& n) {
             auto& t = n.AddComponent<Text>("hi");
             return Fade{DoFade(t, 0.0f, 0.5), [&t] { return t.color.Alpha(); }};
         }},
        {"group", [](Node& n) {
             auto& g = n.AddComponent<CanvasGroup>();
             return Fade{DoFade(g, 0.0f, 0.5), [&g] { return g.alpha; }};
         }},
    };
    for (const Case& c : cases) {
        Scene scene;
        Node& n = scene.Root().CreateChild("N");
        bool done = false;
        Fade fade = c.start(n);
        fade.tween.OnComplete([&] { done = true; });
        RunSeconds(scene, 0.25);
        float t = static_cast<float>(scene.GetClock().Now()) / 500000.0f;
        // Colour alpha is stored as a byte, so a step of 1/255 is allowed.
        EXPECT_NEAR(fade.alpha(), 1 - OutQuad(t), 1.0f / 255) << c.what;
        EXPECT_FALSE(done) << c.what;
        RunSeconds(scene, 0.3);
        EXPECT_EQ(fade.alpha(), 0.0f) << c.what;
        EXPECT_TRUE(done) << c.what;
    }
}

TEST(UiTweens, ColorBlendsEveryChannel) {
    Scene scene;
    Image& image = scene.Root().CreateChild("N").AddComponent<Image>();
    image.color = {255, 0, 0, 255};
    DoColor(image, {0, 0, 255, 127}, 1.0).SetEase(Ease::Linear);
    RunSeconds(scene, 0.5);
    float t = static_cast<float>(scene.GetClock().Now()) / 1e6f;
    EXPECT_NEAR(image.color.r, 255 * (1 - t), 1);
    EXPECT_NEAR(image.color.b, 255 * t, 1);
    // Alpha goes from 255 down to 127, a drop of 128.
    EXPECT_NEAR(image.color.a, 255 - 128 * t, 1);
    RunSeconds(scene, 0.6);
    EXPECT_EQ(image.color, (Color{0, 0, 255, 127}));
}

TEST(UiTweens, FillStartsFromTheValueAtItsStartAndDiesWithItsNode) {
    Scene scene;
    Node& n = scene.Root().CreateChild("Bar");
    Image& bar = n.AddComponent<Image>();
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.2f;
    TweenHandle fill = DoFillAmount(bar, 1.0f, 1.0).SetDelay(0.5).SetEase(Ease::Linear);
    bar.fillAmount = 0.6f;  // changed before the tween starts
    RunSeconds(scene, 1.0);
    // The delay takes the first 500000 microseconds, so t is about 0.5 and the fill about 0.8.
    // Starting from the old 0.2 would give 0.6.
    float t = static_cast<float>(scene.GetClock().Now() - 500000) / 1e6f;
    EXPECT_NEAR(bar.fillAmount, 0.6f + 0.4f * t, 1e-4f);
    // From here on n and bar must not be used; the handle is what remains to ask.
    scene.Destroy(n);
    RunSeconds(scene, 1.0);
    EXPECT_FALSE(fill.IsActive());
}

TEST(UiTweens, AComponentOutsideAnySceneIsNotTweened) {
    Node loose("Loose");
    Image& image = loose.AddComponent<Image>();
    EXPECT_FALSE(DoFade(image, 0.0f, 1.0).IsActive());
    EXPECT_EQ(image.color.a, 255);
}
