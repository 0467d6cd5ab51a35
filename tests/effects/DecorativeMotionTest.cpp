// The decorative animations on the virtual clock: the light's wait and turn, the word's pop and flight, the
// banner's beats and hide, the icon's flight, the envelope-count pop that shows no amount, the mirror; and
// that layouts can place each of them with their fields.
#include <gtest/gtest.h>

#include "../LogWatch.h"
#include "../ServicesFixture.h"
#include "effects/BgTween.h"
#include "effects/GXGG.h"
#include "effects/General.h"
#include "effects/MirrorCamera.h"
#include "effects/ShowIcon.h"
#include "effects/TextBeat.h"
#include "effects/TextGradient1.h"
#include "effects/WMXC.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;

// One 60 Hz frame in microseconds, 1000000 / 60 rounded up.
constexpr engine::Micros kFrame = 16667;

struct Motion : ::testing::Test, ServicesFixture {
    // Base classes are constructed before members, so the scene from ServicesFixture already
    // exists when this initializer uses it.
    engine::Node& holder = scene.Root().CreateChild("Holder");

    // Runs frames until `seconds` from now have passed.
    void Run(double seconds) { RunSeconds(seconds); }
    double Now() { return engine::MicrosToSeconds(scene.GetClock().Now()); }
};

void ExpectNear(Vec2 is, Vec2 expected, float within, const std::string& what) {
    EXPECT_NEAR(is.x, expected.x, within) << what;
    EXPECT_NEAR(is.y, expected.y, within) << what;
}

}  // namespace

TEST_F(Motion, TheLightWaitsASecondHiddenThenTurnsClockwiseOnceASpeed) {
    struct Case { bool iswait; double speed; };
    // Speed is the number of seconds a turn takes, so a larger value turns more slowly. Both
    // settings of iswait must give the same turn, since the wait hides the light without delaying
    // its motion.
    for (Case c : {Case{true, 4.0}, {false, 6.0}}) {
        engine::Node& light = holder.CreateChild("Light");
        BgTween& tween = light.AddComponent<BgTween>();
        tween.iswait = c.iswait;
        tween.speed = static_cast<float>(c.speed);
        scene.Tick(kFrame);
        const double started = Now();  // it starts in its first frame
        EXPECT_EQ(light.ActiveSelf(), !c.iswait) << "iswait " << c.iswait;
        // The runs of 0.98 s and 0.03 s bracket the one-second mark closely, with room for the
        // frames not falling exactly on it.
        Run(0.98);
        EXPECT_EQ(light.ActiveSelf(), !c.iswait) << "just before a second";
        Run(0.03);
        EXPECT_TRUE(light.ActiveSelf()) << "after a second";
        // The turn ran while the light waited: clockwise (towards negative angles), a turn a speed, for ever.
        const float perFrame = static_cast<float>(360.0 / c.speed / 60.0);
        struct Mark { double turns; float angle; };
        // The angle starts afresh with each turn, so 1.25 and 2.25 turns both read -90 rather than
        // -450 or -810. At speed 4 the marks fall 5, 7 and 9 s after the start, and the tolerance
        // is one frame's turn, 1.5 degrees.
        for (Mark m : {Mark{1.25, -90.0f}, {1.75, -270.0f}, {2.25, -90.0f}}) {
            // Each wait is measured from the start to the current clock, so frame rounding in one
            // run does not add up over the marks.
            Run(started + m.turns * c.speed - Now());
            EXPECT_NEAR(light.rotation, m.angle, perFrame) << "speed " << c.speed << ", " << m.turns << " turns";
        }
        scene.DestroyImmediate(light);
    }
}

TEST_F(Motion, ALightWithoutATimeForATurnStaysStillAndSaysSo) {
    LogWatch log("no time for a turn");
    engine::Node& light = holder.CreateChild("Light");
    light.AddComponent<BgTween>().speed = 0.0f;
    Run(1.5);
    EXPECT_EQ(light.rotation, 0.0f);
    EXPECT_TRUE(light.ActiveSelf());
    // The run covers about 90 frames, so a count of one also shows that the message is not
    // repeated every frame.
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST_F(Motion, TheWordPopsWhereItWasMadeThenFliesToItsOriginShrinking) {
    engine::Node& target = holder.CreateChild("Target");
    target.SetAnchoredPosition({300.0f, 500.0f});
    engine::Node& word = holder.CreateChild("Word");
    word.SetAnchoredPosition({-100.0f, 0.0f});
    // The word is hidden before the component is added, so that the first showing begins with the
    // SetActive(true) in the loop, exactly like the second.
    word.SetActive(false);
    GXGG& fly = word.AddComponent<GXGG>("Target");
    // The second pass checks the reset: the first leaves the word at the target with scale 0.6,
    // and showing it again must bring back GVec and scale 1 before anything moves.
    for (int showing = 0; showing < 2; ++showing) {
        word.SetActive(true);
        const Vec2 own = fly.GVec;
        ExpectNear(word.WorldPosition(), own, 0.01f, "it starts from its own place");
        EXPECT_EQ(word.scale, (Vec2{1.0f, 1.0f}));
        // Halfway through a 0.3 s growth from 1 to 1.3 the scale is about 1.15; the wide tolerance
        // leaves room for easing.
        Run(0.15);
        EXPECT_NEAR(word.scale.x, 1.15f, 0.08f) << "growing";
        Run(0.15);
        EXPECT_NEAR(word.scale.x, 1.3f, 0.02f);
        ExpectNear(word.WorldPosition(), own, 2.0f, "still in place at 0.3 s");
        // The flight and the shrinking to 0.6 share the 0.5 s after the pop, so both are over at
        // 0.8 s.
        Run(0.5);
        EXPECT_NEAR(word.scale.x, 0.6f, 0.01f);
        ExpectNear(word.WorldPosition(), target.WorldPosition(), 0.5f, "at its origin at 0.8 s");
        word.SetActive(false);
    }
}

TEST_F(Motion, TheBannerBeatsTwiceSettlesAndHides) {
    engine::Node& banner = holder.CreateChild("Banner");
    banner.AddComponent<WMXC>();
    struct Step { double at; float scale; bool shown; };
    double done = 0.0;
    // The times are absolute and each run covers only the difference from the step before. The
    // last two, 2.48 s and 2.52 s, bracket the hide at 2.5 s, half a second after the second beat
    // has settled.
    for (Step s : {Step{0.5, 1.2f, true}, {1.0, 1.0f, true}, {1.5, 1.2f, true}, {2.0, 1.0f, true}, {2.48, 1.0f, true},
                   {2.52, 1.0f, false}}) {
        Run(s.at - done);
        done = s.at;
        EXPECT_NEAR(banner.scale.x, s.scale, 0.02f) << "at " << s.at << " s";
        EXPECT_EQ(banner.ActiveSelf(), s.shown) << "at " << s.at << " s";
    }
    // The beats must restart on every activation, not only when the component first starts.
    banner.SetActive(true);
    Run(0.5);
    EXPECT_NEAR(banner.scale.x, 1.2f, 0.02f) << "shown again, it beats again";
}

TEST_F(Motion, TheIconFliesItsParentAfterTwoSecondsThenHidesAndPutsItBack) {
    engine::Node& place = holder.CreateChild("Place");
    place.SetAnchoredPosition({200.0f, -300.0f});
    struct Case { int index; bool i; Vec2 to; };
    // With the second argument true the parent flies to kFixedPlace even though a target is
    // listed; with it false it flies to the node named at the given index, here Place at (200,
    // -300).
    for (Case c : {Case{0, true, ShowIcon::kFixedPlace}, {0, false, {200.0f, -300.0f}}}) {
        engine::Node& parent = holder.CreateChild("Parent");
        // A start away from the origin tells a parent that is still waiting at (10, 20) from one
        // that has been put back to (0, 0).
        parent.SetAnchoredPosition({10.0f, 20.0f});
        engine::Node& icon = parent.CreateChild("Icon");
        icon.SetActive(false);
        ShowIcon& show = icon.AddComponent<ShowIcon>(std::vector<std::string>{"Place"});
        show.StartTween(c.index, c.i);
        EXPECT_TRUE(icon.ActiveSelf());
        Run(1.98);
        ExpectNear(parent.AnchoredPosition(), {10.0f, 20.0f}, 0.01f, "it waits two seconds");
        // This reaches 2.67 s and the next run 2.72 s, which bracket the end of a 0.7 s move begun
        // at 2 s. The icon is still moving here, hence the tolerance of 12 units.
        Run(0.69);
        ExpectNear(parent.AnchoredPosition(), c.to, 12.0f, "nearly there at 2.67 s");
        EXPECT_TRUE(icon.ActiveSelf());
        Run(0.05);
        EXPECT_FALSE(icon.ActiveSelf()) << "hidden when the move ends";
        // The parent goes back to position and scale zero, not to the values it had before the
        // flight.
        EXPECT_EQ(parent.AnchoredPosition(), (Vec2{0.0f, 0.0f}));
        EXPECT_EQ(parent.scale, (Vec2{0.0f, 0.0f}));
        scene.DestroyImmediate(parent);
    }
    LogWatch log("has no target");
    engine::Node& parent = holder.CreateChild("Parent");
    engine::Node& icon = parent.CreateChild("Icon");
    icon.SetActive(false);
    // The target list is empty, so index 3 is out of range. The call must give up before it
    // activates the icon, and it logs one message.
    icon.AddComponent<ShowIcon>().StartTween(3, false);
    EXPECT_FALSE(icon.ActiveSelf()) << "a target it does not have: it does not show or fly";
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST_F(Motion, TheEnvelopeCountPopShowsNoAmountAndStoresNone) {
    engine::Node& pop = holder.CreateChild("Pop");
    engine::Node& grown = pop.CreateChild("Scale");
    grown.scale = {0.0f, 0.0f};
    // The count starts with a visible text so that the check below proves it was cleared, not
    // merely never set.
    engine::Text& count = grown.CreateChild("Count").AddComponent<engine::Text>("X100");
    pop.SetActive(false);
    General& general = pop.AddComponent<General>("Scale", "Scale/Count");
    // The call itself activates the hidden node; the caller does not have to.
    general.HongBaoCountTween();
    EXPECT_TRUE(pop.ActiveSelf());
    EXPECT_EQ(count.text, "") << "no amount that nobody is paid";
    Run(1.0);
    EXPECT_NEAR(grown.scale.x, 1.0f, 0.01f);
    // This stops at 1.95 s and the next run at 2.05 s, on either side of the hide at 2 s.
    Run(0.95);
    EXPECT_TRUE(pop.ActiveSelf());
    Run(0.1);
    EXPECT_FALSE(pop.ActiveSelf()) << "hidden after 2 s";
    // The scale returns to zero so that a later pop can grow from nothing again.
    EXPECT_EQ(grown.scale, (Vec2{0.0f, 0.0f}));
    // The default of -1 comes back only if the key holds no other value, so it stands for "nothing
    // stored".
    EXPECT_EQ(prefs->GetInt("Money", -1), -1) << "nothing stored under a key nothing reads";
}

TEST_F(Motion, TheMirrorFlipsWhatItShowsLeftToRightOnce) {
    engine::Node& view = holder.CreateChild("View");
    // A scale other than 1 shows that the flip changes only the sign of x and keeps the size.
    view.scale = {0.8f, 0.8f};
    view.AddComponent<MirrorCamera>();
    Run(0.1);
    EXPECT_EQ(view.scale, (Vec2{-0.8f, 0.8f}));
    Run(0.5);
    EXPECT_EQ(view.scale, (Vec2{-0.8f, 0.8f})) << "once, when it starts";
    // The static call negates x each time, so on a view that is already mirrored it restores the
    // original direction.
    MirrorCamera::MirrorFlipCamera(view);
    EXPECT_EQ(view.scale, (Vec2{0.8f, 0.8f}));
}

TEST_F(Motion, LayoutsPlaceEveryDecorativeEffectWithItsFields) {
    // The targets S, S/T, A and B name no node in this layout. Building must still succeed,
    // because these fields are kept as plain names.
    dir.Write("Test/Effects.json", R"({"name": "Effects", "children": [
      {"name": "Beat", "components": [{"type": "Text", "text": "Wave"},
        {"type": "TextBeat", "StartIndex": 1, "EndIndex": 3, "Speed": 4, "Density": 0.5, "Magnitude": 6}]},
      {"name": "Gradient", "components": [{"type": "Text", "text": "Top"},
        {"type": "TextGradient1", "topColor": "#ffee88", "bottomColor": "#aa3300"}]},
      {"name": "Light", "components": [{"type": "BgTween", "speed": 6, "iswait": false}]},
      {"name": "Word", "components": [{"type": "GXGG", "GXGGOrigin": "Light"}]},
      {"name": "Banner", "components": [{"type": "WMXC"}]},
      {"name": "Mirror", "components": [{"type": "MirrorCamera"}]},
      {"name": "Pop", "components": [{"type": "General", "scaleUI": "S", "countText": "S/T"}]},
      {"name": "Icon", "components": [{"type": "ShowIcon", "targetList": ["A", "B"]}]}]})");
    auto built = layouts.Build("Test/Effects");
    ASSERT_TRUE(built);
    engine::Node& root = *built;
    const auto* beat = root.Find("Beat")->GetComponent<TextBeat>();
    ASSERT_NE(beat, nullptr);
    EXPECT_EQ(beat->StartIndex, 1);
    EXPECT_EQ(beat->EndIndex, 3);
    // Exact comparison is sound for these fields, since 4, 0.5 and 6 have exact binary float
    // values.
    EXPECT_EQ(beat->Speed, 4.0f);
    EXPECT_EQ(beat->Density, 0.5f);
    EXPECT_EQ(beat->Magnitude, 6.0f);
    const auto* gradient = root.Find("Gradient")->GetComponent<TextGradient1>();
    ASSERT_NE(gradient, nullptr);
    // A colour written with six hex digits gets full alpha, 0xff.
    EXPECT_EQ(gradient->topColor, (engine::Color{0xff, 0xee, 0x88, 0xff}));
    EXPECT_EQ(gradient->bottomColor, (engine::Color{0xaa, 0x33, 0x00, 0xff}));
    const auto* light = root.Find("Light")->GetComponent<BgTween>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->speed, 6.0f);
    EXPECT_FALSE(light->iswait);
    ASSERT_NE(root.Find("Word")->GetComponent<GXGG>(), nullptr);
    EXPECT_EQ(root.Find("Word")->GetComponent<GXGG>()->GXGGOrigin, "Light");
    EXPECT_NE(root.Find("Banner")->GetComponent<WMXC>(), nullptr);
    EXPECT_NE(root.Find("Mirror")->GetComponent<MirrorCamera>(), nullptr);
    ASSERT_NE(root.Find("Pop")->GetComponent<General>(), nullptr);
    EXPECT_EQ(root.Find("Pop")->GetComponent<General>()->countText, "S/T");
    ASSERT_NE(root.Find("Icon")->GetComponent<ShowIcon>(), nullptr);
    EXPECT_EQ(root.Find("Icon")->GetComponent<ShowIcon>()->targetList, (std::vector<std::string>{"A", "B"}));
}
