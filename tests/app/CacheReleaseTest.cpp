#include "app/CacheRelease.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;

TEST(CacheRelease, GivesBackAtRestAndAgainEveryHalfMinuteKeepingWhatTheLastHalfMinuteUsed) {
    // A run of frames, a tenth of a second apart; the caches' use grows with the time (ten a second), so
    // the moment given back says from when the caches keep what they hold.
    struct Step {
        double from, to;  // seconds
        bool atRest;
        std::optional<double> releaseAt;  // when a release comes in the stretch
        double since;                     // from which second it keeps
    };
    const Step steps[] = {
        {0.0, 5.0, false, std::nullopt, 0},  // playing: nothing
        {5.0, 6.0, true, 5.0, 0.0},          // at rest at once, keeping all of the first five seconds
        {6.0, 34.9, true, std::nullopt, 0},  // still at rest: not again for half a minute
        {35.0, 36.0, true, 35.0, 5.0},       // half a minute on, what the last half minute used stays
        {36.0, 80.0, false, std::nullopt, 0},
        {80.0, 81.0, true, 80.0, 50.0},  // back at rest after play: at once
    };
    CacheRelease release;
    const auto start = CacheRelease::Clock::time_point{} + 1000s;
    for (const Step& step : steps) {
        for (double t = step.from; t < step.to - 1e-9; t += 0.1) {
            auto now = start + std::chrono::duration_cast<CacheRelease::Clock::duration>(std::chrono::duration<double>(t));
            engine::CacheMoment uses{static_cast<std::size_t>(t * 10 + 0.5)};
            std::optional<engine::CacheMoment> since = release.AfterFrame(now, step.atRest, uses);
            bool expected = step.releaseAt && t > *step.releaseAt - 1e-9 && t < *step.releaseAt + 0.05;
            ASSERT_EQ(since.has_value(), expected) << "at " << t << " s";
            if (since) {
                EXPECT_NEAR(static_cast<double>(since->pictures), step.since * 10, 10) << "at " << t << " s";
            }
        }
    }
}

}  // namespace
