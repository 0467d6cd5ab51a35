#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/LruCache.h"
#include "engine/render/RasterSizer.h"

namespace {

using engine::PixelSize;
using engine::RasterSizer;

TEST(RasterSizer, StillSpritesGetTheirExactSizeFromTheFirstFrame) {
    RasterSizer sizer;
    for (int frame = 0; frame < 3; ++frame) {
        sizer.BeginFrame();
        EXPECT_EQ(sizer.Request(1, {96, 96}), (PixelSize{96, 96}));
        EXPECT_EQ(sizer.Request(1, {48, 48}), (PixelSize{48, 48}));  // the same picture twice, two sizes
        EXPECT_EQ(sizer.Request(2, {1080, 1920}), (PixelSize{1080, 1920}));
    }
}

TEST(RasterSizer, AScaleTweenUsesAFewLadderSizesThenSettlesExactly) {
    RasterSizer sizer;
    std::set<PixelSize> made;
    for (int frame = 0; frame <= 30; ++frame) {
        sizer.BeginFrame();
        int side = 20 + frame * 10;  // 20 to 320 px in half a second
        PixelSize raster = sizer.Request(7, {side, side / 2});
        EXPECT_GE(raster.w, side);
        if (frame > 0) {
            EXPECT_EQ(raster, RasterSizer::LadderStep({side, side / 2}));
        }
        EXPECT_NEAR(raster.h * 2, raster.w, 2) << "aspect kept";
        made.insert(raster);
    }
    EXPECT_LE(made.size(), 17u) << "one rung per 19%: 16 from 20 to 320 px, where 31 frames drew 31 sizes";
    sizer.BeginFrame();
    EXPECT_EQ(sizer.Request(7, {320, 160}), (PixelSize{320, 160})) << "held still: exact again";
    // A window draws only some frames: one known to repeat the frame before is exact at once.
    sizer.BeginFrame();
    EXPECT_EQ(sizer.Request(7, {250, 125}), RasterSizer::LadderStep({250, 125}));
    sizer.BeginFrame(true);
    EXPECT_EQ(sizer.Request(7, {200, 100}), (PixelSize{200, 100}));
}

TEST(RasterSizer, APictureDrawnLastFrameAtAnotherSizeIsInMotionUnlessTheFrameIsStill) {
    RasterSizer sizer;
    sizer.BeginFrame();
    sizer.Request(3, {100, 100});
    sizer.Request(3, {140, 140});
    sizer.Request(4, {50, 50});
    sizer.BeginFrame();
    EXPECT_TRUE(sizer.InMotion(3, {140, 140})) << "held, but drawn beside another size";
    EXPECT_TRUE(sizer.InMotion(3, {120, 120}));
    EXPECT_FALSE(sizer.InMotion(4, {50, 50})) << "held alone";
    EXPECT_FALSE(sizer.InMotion(5, {50, 50})) << "not drawn before";
    sizer.BeginFrame(true);
    EXPECT_FALSE(sizer.InMotion(3, {120, 120})) << "a still frame";
}

TEST(RasterSizer, CopiesGrowingOutOfStepAllTakeLadderSizesUntilTheyHold) {
    // Ten bursts started a frame apart, each growing 10 px a frame: every one is
    // at the size the one before had a frame earlier, which is no size held still.
    RasterSizer sizer;
    auto side = [](int frame, int copy) { return 40 + 10 * std::min(frame - copy, 25); };
    for (int frame = 0; frame < 30; ++frame) {
        sizer.BeginFrame();
        for (int copy = 0; copy < 10 && copy <= frame; ++copy) {
            PixelSize drawn{side(frame, copy), side(frame, copy)};
            PixelSize raster = sizer.Request(3, drawn);
            if (frame >= 2) {
                EXPECT_EQ(raster, RasterSizer::LadderStep(drawn)) << "frame " << frame << " copy " << copy;
            }
        }
    }
    // Grown out (all at 290 px from frame 35 on): held for a frame, they are exact again.
    for (int frame = 30; frame < 37; ++frame) {
        sizer.BeginFrame();
        for (int copy = 0; copy < 10; ++copy) {
            PixelSize drawn{side(frame, copy), side(frame, copy)};
            PixelSize raster = sizer.Request(3, drawn);
            if (frame == 36) {
                EXPECT_EQ(raster, drawn) << "copy " << copy;
            }
        }
    }
}

TEST(RasterSizer, LadderStepsHoldTheSizeAndStayBounded) {
    struct Case { PixelSize drawn; PixelSize step; };
    for (Case c : {Case{{1, 1}, {8, 8}}, {{8, 8}, {8, 8}}, {{9, 9}, {10, 10}}, {{100, 50}, {108, 54}},
                   {{50, 100}, {54, 108}}, {{9000, 10}, {4096, 10}}}) {
        EXPECT_EQ(RasterSizer::LadderStep(c.drawn), c.step) << c.drawn.w << "x" << c.drawn.h;
    }
}

TEST(LruCache, ForgetsTheLeastRecentlyUsedPastEitherBudget) {
    engine::LruCache<int, int> cache(3, 100);
    cache.Insert(1, 10, 10);
    cache.Insert(2, 20, 10);
    cache.Insert(3, 30, 10);
    ASSERT_NE(cache.Find(1), nullptr);  // 2 is now the oldest
    cache.Insert(4, 40, 10);
    EXPECT_EQ(cache.Find(2), nullptr);
    EXPECT_EQ(*cache.Find(1), 10);
    cache.Insert(5, 50, 85);  // over the byte budget: the oldest go until it fits
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Bytes(), 95u);
    EXPECT_NE(cache.Find(1), nullptr);
    cache.Insert(6, 60, 500);  // alone over budget, still kept
    EXPECT_EQ(*cache.Find(6), 60);
    EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
