#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <functional>

#include "engine/render/TurnedPicture.h"

namespace {

using engine::PixelRect;
using engine::TurnPicture;

// A 4 x 2 picture whose every pixel is told apart by its value: 0xFF0000YX.
constexpr int kW = 4;
constexpr int kH = 2;
std::uint32_t At(int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x); }
std::array<std::uint32_t, kW * kH> Picture() {
    std::array<std::uint32_t, kW * kH> pixels{};
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) pixels[static_cast<std::size_t>(y * kW + x)] = At(x, y);
    }
    return pixels;
}

std::uint32_t Out(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch)[x];
}

constexpr PixelRect kEverywhere{0, 0, 100, 100};

TEST(TurnedPicture, EachTargetPixelTakesThePixelTurnedOntoIt) {
    const auto pixels = Picture();
    struct Case {
        const char* what;
        float degrees;
        bool flipX;
        int w, h;  // of the turned picture
        std::function<std::uint32_t(int, int)> expected;  // at a column and row of it
    };
    const Case cases[] = {
        {"upright", 0.0f, false, 4, 2, [](int c, int r) { return At(c, r); }},
        {"a quarter clockwise: the top row on the right", 90.0f, false, 2, 4, [](int c, int r) { return At(r, 1 - c); }},
        {"half a turn", 180.0f, false, 4, 2, [](int c, int r) { return At(3 - c, 1 - r); }},
        {"mirrored", 0.0f, true, 4, 2, [](int c, int r) { return At(3 - c, r); }},
    };
    for (const Case& c : cases) {
        auto turned = TurnPicture(pixels.data(), kW * 4, {kW, kH}, false, {10, 10}, {4, 2}, c.degrees, c.flipX, kEverywhere);
        ASSERT_TRUE(turned.surface) << c.what;
        ASSERT_EQ(turned.surface->w, c.w) << c.what;
        ASSERT_EQ(turned.surface->h, c.h) << c.what;
        EXPECT_EQ(turned.x, 10 - c.w / 2) << c.what;
        EXPECT_EQ(turned.y, 10 - c.h / 2) << c.what;
        for (int r = 0; r < c.h; ++r) {
            for (int col = 0; col < c.w; ++col) {
                EXPECT_EQ(Out(*turned.surface, col, r), c.expected(col, r)) << c.what << " at " << col << "," << r;
            }
        }
    }
}

TEST(TurnedPicture, ScalesOpaquePicturesAndMakesOnlyWhatTheClipShows) {
    auto pixels = Picture();
    for (auto& p : pixels) p &= 0x00FFFFFFu;  // an opaque picture's top byte means nothing
    auto doubled = TurnPicture(pixels.data(), kW * 4, {kW, kH}, true, {20, 20}, {8, 4}, 0.0f, false, kEverywhere);
    ASSERT_TRUE(doubled.surface);
    ASSERT_EQ(doubled.surface->w, 8);
    EXPECT_EQ(Out(*doubled.surface, 3, 3), At(1, 1)) << "each pixel twice as large, alpha made whole";

    auto right = TurnPicture(pixels.data(), kW * 4, {kW, kH}, true, {20, 20}, {8, 4}, 0.0f, false, {20, 0, 80, 100});
    ASSERT_TRUE(right.surface);
    EXPECT_EQ(right.x, 20);
    EXPECT_EQ(right.surface->w, 4) << "only the right half";
    EXPECT_EQ(Out(*right.surface, 0, 0), At(2, 0));
    const PixelRect elsewhere{50, 50, 10, 10};
    EXPECT_FALSE(TurnPicture(pixels.data(), kW * 4, {kW, kH}, true, {20, 20}, {8, 4}, 30.0f, false, elsewhere).surface)
        << "nothing in the clip";
    // Turned by 45 degrees, the corners of its box are outside the picture: transparent.
    auto diagonal = TurnPicture(pixels.data(), kW * 4, {kW, kH}, true, {20, 20}, {8, 4}, 45.0f, false, kEverywhere);
    ASSERT_TRUE(diagonal.surface);
    EXPECT_EQ(Out(*diagonal.surface, 0, 0), 0u);
}

}  // namespace
