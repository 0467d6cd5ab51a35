/*
 * Builds animators from JSON and checks how their clips play, follow one another and stop.
 * AddAnimator goes through the component registry, so reading the description is covered as well
 * as playing; SetTrigger then picks a clip by name and scene ticks move it on. Expected poses come
 * from the scene's clock, because RunSeconds ends on a frame and not exactly at the asked time.
 * Messages collects what is logged while it lives, so the place where a test creates it decides
 * what is counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

constexpr Micros kFrame = 16667;

void RunSeconds(Scene& scene, double s) {
    for (Micros end = scene.GetClock().Now(true) + SecondsToMicros(s); scene.GetClock().Now(true) < end;) scene.Tick(kFrame);
}

double Now(Scene& scene) { return MicrosToSeconds(scene.GetClock().Now()); }

// An animator made from its layout description, on `node`.
Animator& AddAnimator(Node& node, const char* description) {
    // Static, so that it outlives this call and the components made here; the registry goes away
    // on return.
    static const StringTable strings;
    ComponentRegistry registry;
    RegisterUiComponents(registry, strings);
    auto component = registry.Make("Animator", nlohmann::json::parse(description));
    // The cast relies on the name "Animator" standing for this type in the registry. The node
    // takes the component over.
    return static_cast<Animator&>(node.AddComponent(std::move(component)));
}

// The listener holds this object's address, so the object must stay where it is while registered;
// the destructor takes the listener off before `seen` goes.
struct Messages {
    int id;
    std::vector<LogMessage> seen;
    Messages() : id(Log::AddListener([this](const LogMessage& m) { seen.push_back(m); })) {}
    ~Messages() { Log::RemoveListener(id); }
};

// Keys are pairs of time and value, and a track without a path acts on the animator's own node.
// Pop lasts 1 s, as long as its longest track, though its scale is done at 0.5. Spin names itself
// in "then" and so loops; Hide names nothing and stops.
constexpr const char* kPanel = R"({"type": "Animator", "clips": {
    "Pop": {"tracks": [
        {"property": "scale", "keys": [[0, 0.5], [0.5, [1.5, 1.5]]]},
        {"path": "Icon", "property": "pos", "keys": [[0, [0, 0]], [1, [100, -50]]], "ease": "OutQuad"}],
      "then": "Spin"},
    "Spin": {"tracks": [{"property": "rotation", "keys": [[0, 0], [1, 360]]}], "then": "Spin"},
    "Hide": {"tracks": [
        {"property": "alpha", "keys": [[0, 1], [0.5, 0]]},
        {"path": "Icon", "property": "active", "keys": [[0, true], [0.3, false]]}]}}})";

// The order of the members counts: references are initialised from the ones above them.
struct AnimatorFixture : ::testing::Test {
    Scene scene;
    Node& panel = scene.Root().CreateChild("Panel");
    Node& icon = panel.CreateChild("Icon");
    Animator& animator = AddAnimator(panel, kPanel);
};

}  // namespace

TEST_F(AnimatorFixture, TriggerPlaysItsClipAndHandsOverOnTime) {
    EXPECT_FALSE(animator.IsPlaying());
    RunSeconds(scene, 0.1);
    double start = Now(scene);
    animator.SetTrigger("Pop");
    EXPECT_EQ(animator.LastTrigger(), "Pop");
    EXPECT_EQ(animator.CurrentClip(), "Pop");
    EXPECT_EQ(panel.scale, (Vec2{0.5f, 0.5f})) << "the first pose is taken at once";

    RunSeconds(scene, 0.25);
    double t = Now(scene) - start;
    // From 0.5 to 1.5 in 0.5 s is a slope of 2 per second.
    EXPECT_NEAR(panel.scale.x, 0.5 + 2 * t, 1e-4);
    EXPECT_NEAR(icon.rect.anchoredPosition.x, 100 * t * (2 - t), 1e-2) << "eased out";
    RunSeconds(scene, 0.5);
    EXPECT_EQ(panel.scale, (Vec2{1.5f, 1.5f})) << "held after its last key";

    RunSeconds(scene, 0.5);  // past the end of Pop, into Spin
    t = Now(scene) - start;
    EXPECT_EQ(animator.CurrentClip(), "Spin");
    EXPECT_EQ(icon.rect.anchoredPosition, (Vec2{100, -50}));
    // About 1.25 s after the trigger Spin has run for 0.25 s, which makes close to 90 degrees.
    EXPECT_NEAR(panel.rotation, 360 * (t - 1), 1e-2) << "Spin starts when Pop ends, not on a frame";

    RunSeconds(scene, 10);  // Spin loops on itself
    t = Now(scene) - start;
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_NEAR(panel.rotation, 360 * std::fmod(t - 1, 1.0), 0.1);
}

TEST_F(AnimatorFixture, AlphaGoesThroughACanvasGroupAndActiveSwitchesAtItsKeys) {
    EXPECT_EQ(panel.GetComponent<CanvasGroup>(), nullptr);
    animator.SetTrigger("Hide");
    // The alpha track needs a group to write to, so the animator adds one to the node as the clip
    // starts.
    CanvasGroup* group = panel.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    RunSeconds(scene, 0.25);
    // The trigger came at clock 0, so Now is also the time within the clip.
    EXPECT_NEAR(group->alpha, 1 - 2 * Now(scene), 1e-4);
    EXPECT_TRUE(icon.ActiveSelf()) << "not blended towards off";
    RunSeconds(scene, 0.1);
    EXPECT_FALSE(icon.ActiveSelf());
    RunSeconds(scene, 0.2);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentClip(), "Hide") << "the state stays after its clip";
}

TEST_F(AnimatorFixture, UnknownTriggersAreRecordedIgnoredAndLoggedOnce) {
    animator.SetTrigger("Pop");
    // Created after the first trigger, so that only messages about the unknown name are counted.
    Messages log;
    animator.SetTrigger("Wobble");
    animator.SetTrigger("Wobble");
    EXPECT_EQ(animator.LastTrigger(), "Wobble");
    EXPECT_EQ(animator.CurrentClip(), "Pop");
    EXPECT_TRUE(animator.IsPlaying());
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].type, LogType::Log);
    EXPECT_NE(log.seen[0].message.find("Wobble"), std::string::npos);
}

TEST(Animator, DefaultClipPlaysEachTimeItIsShownAndHidingStopsIt) {
    Scene scene;
    Node& dialog = scene.Root().CreateChild("Dialog");
    Animator& animator = AddAnimator(dialog, R"({"clips": {
        "OnEnter": {"tracks": [{"property": "scale", "keys": [[0, 0], [0.3, 1]]}]}}, "default": "OnEnter"})");
    EXPECT_EQ(animator.CurrentClip(), "OnEnter");
    EXPECT_EQ(animator.LastTrigger(), "") << "the default clip is no trigger";
    EXPECT_EQ(dialog.scale.x, 0.0f);
    RunSeconds(scene, 0.15);
    dialog.SetActive(false);
    EXPECT_FALSE(animator.IsPlaying());
    // Hiding leaves the pose where it was, about half way. The second that follows is longer than
    // the rest of the clip, so an animator still running would show.
    float hiddenAt = dialog.scale.x;
    RunSeconds(scene, 1);
    EXPECT_EQ(dialog.scale.x, hiddenAt);
    dialog.SetActive(true);
    EXPECT_EQ(dialog.scale.x, 0.0f) << "enters again from the start";
    RunSeconds(scene, 0.4);
    EXPECT_EQ(dialog.scale.x, 1.0f);
}

TEST(Animator, MalformedTracksAreLoggedAndTheRestPlays) {
    Scene scene;
    Node& n = scene.Root().CreateChild("N");
    // Listens before the animator is made, as bad tracks are reported while the description is
    // read.
    Messages log;
    Animator& animator = AddAnimator(n, R"({"clips": {"Go": {"tracks": [
        {"property": "colour", "keys": [[0, 1]]},
        {"property": "pos", "keys": [[0, 1]]},
        {"property": "scale", "keys": [[0, 1]], "ease": "Wobbly"},
        {"property": "rotation", "keys": []},
        {"path": "Missing", "property": "rotation", "keys": [[0, 0], [1, 10]]},
        {"property": "rotation", "keys": [[1, 90], [0, 0]]}]}}})");
    // The four are the unknown property, the single number for pos, the unknown ease and the empty
    // key list.
    EXPECT_EQ(log.seen.size(), 4u);
    animator.SetTrigger("Go");
    EXPECT_EQ(log.seen.size(), 5u) << "the missing node is reported when the clip first plays";
    RunSeconds(scene, 2);
    EXPECT_EQ(n.rotation, 90.0f) << "keys are put in time order";
}
