/*
 * Draws small pictures turned, mirrored, scaled, clipped and faded onto a 40 x 40 target and
 * compares the pixels with values worked out by hand. Picture builds a source whose pixels can be
 * told apart, and Target owns the destination, hands it to the blending call and reads it back.
 * Drawing adds to what a Target already holds, so a test makes a new one where an earlier drawing
 * could interfere. The last test needs no target: it measures how far visible pixels reach from
 * the centre.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/TurnedPicture.h"

namespace {

using engine::PixelRect;
using engine::Turn;
using engine::TurnSource;

// A 4 x 2 picture whose every pixel is told apart by its value: 0xFF0000YX.
constexpr int kW = 4;
constexpr int kH = 2;
// The row is the second hex digit from the right and the column the last, so At(3, 1) is
// 0xFF000013; this holds while both stay below 16.
std::uint32_t At(int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x); }
std::array<std::uint32_t, kW * kH> Picture() {
    std::array<std::uint32_t, kW * kH> pixels{};
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) pixels[static_cast<std::size_t>(y * kW + x)] = At(x, y);
    }
    return pixels;
}

// No pixel of the picture has this colour, so an unpainted pixel can't pass for a painted one. Its
// top byte is 0 because Target::At masks that byte off.
constexpr std::uint32_t kBackground = 0x00ABCDEFu;
constexpr int kSide = 40;
constexpr PixelRect kEverywhere{0, 0, kSide, kSide};

// A 40 x 40 target of the background colour with the picture drawn on it.
struct Target {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSide * kSide, kBackground);
    void Draw(const TurnSource& source, const Turn& turn, const PixelRect& clip = kEverywhere,
              std::uint8_t alpha = 255) {
        engine::BlendTurnedPicture(source, turn, {pixels.data(), kSide * 4, kSide, kSide}, clip, alpha);
    }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kSide + x)] & 0x00FFFFFFu; }
};

TEST(TurnedPicture, EachTargetPixelTakesThePixelTurnedOntoIt) {
    const auto pixels = Picture();
    struct Case {
        const char* what;
        float degrees;
        bool flipX;
        int w, h;  // of the turned picture
        // The quarter turn reads At(r, 1 - c): its top right pixel, column 1 and row 0, comes from
        // At(0, 0), the top left of the source.
        std::function<std::uint32_t(int, int)> expected;  // at a column and row of it
    };
    const Case cases[] = {
        {"upright", 0.0f, false, 4, 2, [](int c, int r) { return At(c, r); }},
        {"a quarter clockwise: the top row on the right", 90.0f, false, 2, 4, [](int c, int r) { return At(r, 1 - c); }},
        {"half a turn", 180.0f, false, 4, 2, [](int c, int r) { return At(3 - c, 1 - r); }},
        {"mirrored", 0.0f, true, 4, 2, [](int c, int r) { return At(3 - c, r); }},
    };
    for (const Case& c : cases) {
        Target target;
        target.Draw({pixels.data(), kW * 4, {kW, kH}, false}, {{10, 10}, {4, 2}, c.degrees, c.flipX});
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The centre stays at 10, 10 while the sides swap: after a quarter turn w is 2 and
                // h is 4, so the picture covers columns 9 to 10 and rows 8 to 11.
                int col = x - (10 - c.w / 2);
                int row = y - (10 - c.h / 2);
                bool inside = col >= 0 && col < c.w && row >= 0 && row < c.h;
                EXPECT_EQ(target.At(x, y), inside ? c.expected(col, row) & 0x00FFFFFFu : kBackground)
                    << c.what << " at " << x << "," << y;
            }
        }
    }
}

TEST(TurnedPicture, ScalesOpaquePicturesAndDrawsOnlyWithinTheClip) {
    auto pixels = Picture();
    for (auto& p : pixels) p &= 0x00FFFFFFu;  // an opaque picture's top byte means nothing
    const TurnSource opaque{pixels.data(), kW * 4, {kW, kH}, true};
    Target doubled;
    doubled.Draw(opaque, {{20, 20}, {8, 4}});
    // The 8 x 4 box around 20, 20 starts at 16, 18; 3 pixels in, at twice the size, is source
    // pixel 3 / 2 = 1 both ways.
    EXPECT_EQ(doubled.At(16 + 3, 18 + 3), At(1, 1) & 0x00FFFFFFu) << "each pixel twice as large";

    Target right;
    right.Draw(opaque, {{20, 20}, {8, 4}}, {20, 0, 20, 40});
    EXPECT_EQ(right.At(19, 18), kBackground) << "left of the clip";
    // The clip begins in the middle of the picture, and column 20 must still show source column
    // (20 - 16) / 2 = 2, not the first.
    EXPECT_EQ(right.At(20, 18), At(2, 0) & 0x00FFFFFFu);
    Target elsewhere;
    elsewhere.Draw(opaque, {{20, 20}, {8, 4}, 30.0f}, {30, 30, 10, 10});
    EXPECT_EQ(elsewhere.pixels, Target{}.pixels) << "nothing in the clip";
    // Turned by 45 degrees, the corners of its box are outside the picture.
    Target diagonal;
    diagonal.Draw(opaque, {{20, 20}, {8, 4}, 45.0f});
    // Along the picture's own axis the centre of this pixel lies 3.5 * 1.414 = 4.95 from the
    // middle, beyond the half width of 4.
    EXPECT_EQ(diagonal.At(16, 16), kBackground);
}

TEST(TurnedPicture, BlendsByItsAlphaTimesTheFade) {
    const std::array<std::uint32_t, 1> white{0x80FFFFFFu};  // half transparent
    const TurnSource source{white.data(), 4, {1, 1}, false};
    Target target;
    target.pixels.assign(target.pixels.size(), 0u);
    target.Draw(source, {{5, 5}, {2, 2}, 90.0f});
    EXPECT_EQ(target.At(4, 4), 0x808080u);
    target.Draw(source, {{25, 25}, {2, 2}, 90.0f}, kEverywhere, 0);
    EXPECT_EQ(target.At(25, 25), 0u) << "faded out: nothing";
    // The faded out drawing left this spot black, so what is read back is 255 * (128 / 255) * (128
    // / 255), about 64 or 0x40.
    target.Draw(source, {{25, 25}, {2, 2}, 90.0f}, kEverywhere, 128);
    EXPECT_EQ(target.At(25, 25), 0x404040u) << "a quarter of white";
}

TEST(TurnedPicture, TheSamePixelsWhereverTheClipBegins) {
    // A picture of many pixels turned by an angle whose steps do not add up exactly.
    std::vector<std::uint32_t> pixels(64 * 64);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    const TurnSource source{pixels.data(), 64 * 4, {64, 64}, false};
    const Turn turn{{20.3f, 19.7f}, {37.0f, 37.0f}, 33.3f};
    Target whole;
    whole.Draw(source, turn);
    Target parts;
    // The tiles meet without overlapping. The last ones start at 35 and 33 and reach 42 and 44,
    // past the target's edge at 40, so the clip also has to be cut to the target.
    for (int x = 0; x < kSide; x += 7) {
        for (int y = 0; y < kSide; y += 11) parts.Draw(source, turn, {x, y, 7, 11});
    }
    EXPECT_EQ(parts.pixels, whole.pixels);
}

TEST(TurnedPicture, PaintsNoFurtherFromItsCentreThanItsVisiblePixels) {
    // A 10 x 10 picture, as its rows' visible extents tell it.
    std::vector<engine::RowExtent> centre(10);
    // An extent stops before its second column, and the radius goes to the outer corners of
    // pixels: from the centre 5, 5 to the corner 4, 4 is sqrt(2). Rows left at their default hold
    // nothing.
    centre[4] = centre[5] = {4, 6};
    std::vector<engine::RowExtent> whole(10, engine::RowExtent{0, 10});
    std::vector<engine::RowExtent> corner(10);
    corner[0] = {0, 1};
    std::vector<engine::RowExtent> none(10);
    struct Case { const char* what; const std::vector<engine::RowExtent>& rows; float radius; };
    for (const Case& c : {Case{"a dot in the middle", centre, 1.4142f}, Case{"all of it", whole, 7.0711f},
                          Case{"one corner pixel", corner, 7.0711f}, Case{"nothing", none, 0.0f}}) {
        EXPECT_NEAR(engine::VisibleRadius(c.rows, {10, 10}), c.radius, 1e-3f) << c.what;
    }
}

}  // namespace
