/*
 * Runs the rolling number effect on a text component in a scene whose clock the test advances by
 * hand. ShowEffect reads the start value from the text itself, so each test sets the text first,
 * then starts the effect and ticks frames to see what is displayed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "effects/NumberUpdateEffect.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {

struct RollUp : ::testing::Test, ServicesFixture {
    // The scene comes from the ServicesFixture base, which is constructed before this member.
    engine::Text& text = scene.Root().CreateChild("Score").AddComponent<engine::Text>();

    std::vector<std::string> Frames(int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            // Microseconds, rounded up from 1/60 s: six ticks make 100002, just past 0.1 s, while
            // 16666 would stop at 99996.
            scene.Tick(16667);
            shown.push_back(text.text);
        }
        return shown;
    }
};

}  // namespace

TEST_F(RollUp, StepsByAFifteenthOrByOne) {
    struct Case { int from; int to; std::vector<std::string> firstFrames; };
    // The step is the difference over 15 in whole numbers: 30 gives 2 and -45 gives -3. A
    // difference of 10 gives 0, so the step becomes 1 towards the target.
    for (const Case& c : {Case{100, 130, {"102", "104", "106"}}, {100, 110, {"101", "102", "103"}},
                          {110, 100, {"109", "108", "107"}}, {0, -45, {"-3", "-6", "-9"}}}) {
        text.text = std::to_string(c.from);
        NumberUpdateEffect::ShowEffect(text, c.to, 10.0f);
        EXPECT_EQ(Frames(3), c.firstFrames) << c.from << " -> " << c.to;
        Frames(40);
        EXPECT_EQ(text.text, std::to_string(c.to)) << "stops at the end value";
    }
}

TEST_F(RollUp, JumpsToTheEndWhenTimeIsUp) {
    text.text = "0";
    NumberUpdateEffect::ShowEffect(text, 1000, 0.1f);  // 66 per frame would need 15 frames
    auto shown = Frames(6);
    EXPECT_EQ(shown[0], "66");
    EXPECT_EQ(shown[4], "330");
    EXPECT_EQ(shown[5], "1000") << "the sixth frame passes 0.1 s";
}

TEST_F(RollUp, NonIntegerTextIsLoggedAndLeftAlone) {
    int errors = 0;
    // The lambda holds a reference to the local counter, so it must be removed before the test
    // returns.
    int id = engine::Log::AddListener([&](const engine::LogMessage& m) { errors += m.type == engine::LogType::Error; });
    for (const char* shown : {"12a", "", "1.5", "Score"}) {
        text.text = shown;
        NumberUpdateEffect::ShowEffect(text, 50, 0.8f);
        Frames(3);
        EXPECT_EQ(text.text, shown);
    }
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors, 4);
}

TEST_F(RollUp, SameValueDoesNothing) {
    text.text = "70";
    NumberUpdateEffect::ShowEffect(text, 70, 0.8f);
    auto* effect = text.GetNode().GetComponent<NumberUpdateEffect>();
    // The component is there even though no count was started.
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->IsCounting());
}
