/*
 * Checks how changed rectangles are merged into a short list of areas. One test compares hand-made
 * layouts with exact expected areas in any order; the other scatters many boxes and requires that
 * the list stays within the limit and still covers them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/AreaMerge.h"

namespace {

using engine::CanvasRect;

CanvasRect Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

// Exact float comparison works because the boxes use whole numbers, which a float holds exactly at
// this size.
bool Same(const CanvasRect& a, const CanvasRect& b) {
    return a.min.x == b.min.x && a.min.y == b.min.y && a.max.x == b.max.x && a.max.y == b.max.y;
}

// Nine small changes along a row, far apart but for one pair a little nearer.
std::vector<CanvasRect> NineInARow() {
    std::vector<CanvasRect> boxes;
    for (int i = 0; i < 9; ++i) {
        // Left edges run 0, 200, 400, 600, 800, then 950, 1150, 1350, 1550.
        float x = i * 200.0f - (i >= 5 ? 50.0f : 0.0f);  // the fifth and sixth 150 apart
        boxes.push_back(Box(x, 0, x + 40, 40));
    }
    return boxes;
}

TEST(AreaMerge, ChangesAreMergedWhereOneAreaCostsLittleMoreThanTwo) {
    struct Case {
        const char* what;
        std::vector<CanvasRect> reaches;
        std::vector<CanvasRect> expected;  // in any order
    };
    // The cost is area. The nearly touching pair covers 20000 and its joint box 21000, so it
    // merges; the crossing bars cover 40000 in total against 1000000 for their box. In the case of
    // three, the box that bridges the gap comes last, so boxes already looked at must still be
    // joined.
    const Case cases[] = {
        {"nothing changed", {}, {}},
        {"far apart stay two", {Box(0, 0, 100, 100), Box(500, 900, 600, 1000)},
         {Box(0, 0, 100, 100), Box(500, 900, 600, 1000)}},
        {"overlapping become one", {Box(0, 0, 100, 100), Box(50, 50, 150, 150)}, {Box(0, 0, 150, 150)}},
        {"nearly touching become one", {Box(0, 0, 100, 100), Box(110, 0, 210, 100)}, {Box(0, 0, 210, 100)}},
        {"one inside another is the larger", {Box(0, 0, 500, 500), Box(100, 100, 120, 120)}, {Box(0, 0, 500, 500)}},
        {"a change between two joins all three",
         {Box(0, 0, 100, 100), Box(220, 0, 320, 100), Box(100, 0, 220, 100)},
         {Box(0, 0, 320, 100)}},
        {"thin bars crossing stay two: the box around them is far larger",
         {Box(0, 400, 1000, 420), Box(490, 0, 510, 1000)},
         {Box(0, 400, 1000, 420), Box(490, 0, 510, 1000)}},
        {"over the limit, the pair whose box adds least merges", NineInARow(),
         [] {
             std::vector<CanvasRect> expected = NineInARow();
             // Joining this pair gives 190 by 40, or 7600, which is 4400 more than the two boxes.
             // Any other neighbours would give 240 by 40, or 9600, and add 6400.
             expected[4] = expected[4].Union(expected[5]);
             expected.erase(expected.begin() + 5);
             return expected;
         }()},
    };
    for (const Case& c : cases) {
        std::vector<CanvasRect> areas = engine::MergeAreas(c.reaches);
        EXPECT_LE(areas.size(), engine::kMostChangedAreas) << c.what;
        // With equal sizes and no repeated expected box, finding each expected box below also
        // proves that there is no extra area.
        ASSERT_EQ(areas.size(), c.expected.size()) << c.what;
        for (const CanvasRect& want : c.expected) {
            EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const CanvasRect& a) { return Same(a, want); }))
                << c.what << ": no area " << want.min.x << "," << want.min.y << " to " << want.max.x << ","
                << want.max.y;
        }
    }
}

TEST(AreaMerge, EveryChangeIsWithinAnArea) {
    // Forty scattered changes of many sizes, as a move's falling pieces and bursts make.
    std::vector<CanvasRect> reaches;
    for (int i = 0; i < 40; ++i) {
        // The remainders scatter the boxes in a fixed, repeatable way: i = 3 gives x 137, y 39 and
        // size 121.
        float x = static_cast<float>((i * 379) % 1000);
        float y = static_cast<float>((i * 613) % 1800);
        float size = 10.0f + static_cast<float>((i * 37) % 150);
        reaches.push_back(Box(x, y, x + size, y + size * 0.7f));
    }
    std::vector<CanvasRect> areas = engine::MergeAreas(reaches);
    EXPECT_LE(areas.size(), engine::kMostChangedAreas);
    for (const CanvasRect& reach : reaches) {
        // One area has to hold the whole box; being covered by two areas together does not count.
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const CanvasRect& a) { return a.Contains(reach); }));
    }
}

}  // namespace
