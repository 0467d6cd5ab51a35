// The simple wheel's angle wraps at a full turn without turning the wheel back.
#include <gtest/gtest.h>

#include "bonus/LuckyWheelPanel.h"

// NextRotation takes the first angle at or past the current one that matches the new frame's: from
// 358 a frame angle of 2 gives 362, not 2, and from 716 zero gives 720.
TEST(LuckyWheelPanel, EachFramesTurnGoesOnFromWhereTheWheelStands) {
    struct Case { float current; float rotate; float next; };
    for (const Case c : {Case{356, 0, 360}, Case{358, 2, 362}, Case{716, 0, 720}, Case{10, 14, 14}, Case{0, 4, 4}}) {
        EXPECT_FLOAT_EQ(LuckyWheelPanel::NextRotation(c.current, c.rotate), c.next) << c.current << " to " << c.rotate;
    }
}

TEST(LuckyWheelPanel, ThreeTurnsAtFourDegreesAFrameNeverStepBack) {
    float rotation = 0.0f;
    float rotate = 0.0f;
    for (int frame = 0; frame < 270; ++frame) {
        rotate += 4.0f;
        // This wrap comes on frames 89, 179 and 269, so the 4-degree step is checked across three
        // full turns.
        if (rotate >= 360.0f) rotate -= 360.0f;
        const float next = LuckyWheelPanel::NextRotation(rotation, rotate);
        ASSERT_NEAR(next - rotation, 4.0f, 1e-3f) << "frame " << frame;
        rotation = next;
    }
}
