// The turntable's motion: where an end angle lands, the ease-out onto it and
// its stop, apart from the panel.
#include <gtest/gtest.h>

#include <cmath>

#include "bonus/TurntableSpin.h"

namespace {

// Runs a spin to its stop in 60 Hz frames; returns the frames it took (or -1).
int FramesToStop(TurntableSpin& spin, float& rotation, int limit = 6000) {
    // The limit of 6000 frames is 100 s of spin, so a wheel that never stops fails the test
    // instead of hanging it. Counting starts at 1, which lets callers take any positive result as
    // a stop.
    for (int frame = 1; frame <= limit; ++frame) {
        if (spin.Step(1.0f / 60.0f, rotation)) return frame;
    }
    return -1;
}

}  // namespace

TEST(TurntableSpin, EachTablesEndAnglesLandOnTheirSectors) {
    struct Case { float angle; int sector; };
    // The expected values fit eight sectors of 45 degrees centred on the multiples of 45, with the
    // index falling as the angle grows: 0 gives 1, 45 gives 0, and 90 wraps round to 7. 25 is just
    // past the 22.5 boundary, so it already counts as 45.
    for (const Case c : {Case{0, 1}, Case{90, 7}, Case{180, 5}, Case{270, 3}, Case{45, 0}, Case{25, 0}, Case{135, 6},
                         Case{320, 2}}) {
        EXPECT_EQ(TurntableSpin::SectorOf(c.angle), c.sector) << c.angle;
    }
}

TEST(TurntableSpin, TheTargetIsOneFullClockwiseTurnPastTheEndAngle) {
    struct Case { float angle; float target; };
    // The sign of the end angle is dropped and whole turns are taken off before the extra turn is
    // added: -90 gives -360 - 90 = -450, and 400 gives -360 - 40 = -400.
    for (const Case c : {Case{0, -360}, Case{90, -450}, Case{-90, -450}, Case{400, -400}, Case{270, -630}}) {
        EXPECT_FLOAT_EQ(TurntableSpin::TargetOf(c.angle), c.target) << c.angle;
    }
    EXPECT_FLOAT_EQ(TurntableSpin::ClockwiseAngle(-450.0f), -90.0f);
    EXPECT_FLOAT_EQ(TurntableSpin::ClockwiseAngle(90.0f), -270.0f);
    // A float comparison treats 0 and -0 as equal, so only the sign bit can tell them apart.
    EXPECT_TRUE(std::signbit(TurntableSpin::ClockwiseAngle(0.0f))) << "a wheel at 0 reads as a negative zero";
}

TEST(TurntableSpin, EasesOutWithinOneDegreeOfEveryEndAngleAndStopsOnce) {
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        TurntableSpin spin;
        float rotation = 0.0f;
        spin.Begin(angle);
        ASSERT_EQ(spin.state, TurntableSpin::State::Prepared);
        ASSERT_GT(FramesToStop(spin, rotation), 0) << angle;
        EXPECT_EQ(spin.state, TurntableSpin::State::None);
        EXPECT_LE(std::fabs(rotation - TurntableSpin::TargetOf(angle)), TurntableSpin::kStopWithin) << angle;
        EXPECT_NE(rotation, TurntableSpin::TargetOf(angle)) << "it stops near the target, not on it";
        // Step returns true in the stopping frame alone, so a caller can act on the stop once.
        EXPECT_FALSE(spin.Step(1.0f / 60.0f, rotation)) << "a stopped wheel stays stopped";
    }
}

TEST(TurntableSpin, TurnsClockwiseOnlyAndTheEaseOutTakesOverWithoutAJump) {
    TurntableSpin spin;
    spin.accelerateTime = 0.3f;
    float rotation = 0.0f;
    spin.Begin(90.0f);
    float before = rotation;
    bool easing = false;
    while (!spin.Step(1.0f / 60.0f, rotation)) {
        // In this one frame the stored angle may rise numerically, because whole turns are removed
        // from it. The remainder cancels them: from -720 to -5 is +715, which reads as a turn of
        // -5.
        if (!easing && spin.state == TurntableSpin::State::End) {
            easing = true;
            // The ease starts from the same orientation, written in (-360, 0].
            const float turned = std::remainder(rotation - before, 360.0f);
            EXPECT_LE(turned, 0.0f);
            EXPECT_GT(turned, -30.0f) << "a frame's turn and the first ease step, no more";
            EXPECT_GT(rotation, -360.0f);
            EXPECT_LE(rotation, 0.0f);
        } else {
            EXPECT_LE(rotation, before) << "never backwards";
        }
        before = rotation;
    }
    EXPECT_TRUE(easing);
}

TEST(TurntableSpin, NoAccelerationTimeIsFullSpeedAtOnce) {
    TurntableSpin spin;
    spin.accelerateTime = 0.0f;
    float rotation = 0.0f;
    spin.Begin(0.0f);
    spin.Step(0.1f, rotation);
    // 60 degrees in 0.1 s is the default full speed of 600 degrees a second, with no ramp in the
    // first step.
    EXPECT_FLOAT_EQ(rotation, -60.0f);
}

TEST(TurntableSpin, AWheelAtZeroWhenEasingBeginsTurnsMoreThanAFullTurn) {
    TurntableSpin spin;
    spin.velocity = 0.0f;  // still at 0 when the minimum time is over
    float rotation = 0.0f;
    spin.Begin(90.0f);
    ASSERT_GT(FramesToStop(spin, rotation), 0);
    EXPECT_LT(rotation, -360.0f) << "from 0 toward -450";
}
