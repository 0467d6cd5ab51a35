/*
 * Checks BlendPicture by drawing small pictures into small targets held in memory and reading the
 * pixels back. Pixels owns both sides: Source lends its pixels as the picture and View lends them
 * as the target. The first tests compare against values worked out by hand, the middle ones
 * compare two draws that must agree, and the last repeats the arithmetic in Blended and demands
 * equality for each target pixel. VisibleRows is checked on a diamond first, and its runs are then
 * handed to BlendPicture to show that they change no result.
 */
#include "engine/render/PictureBlend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using engine::BlendPicture;
using engine::BlendSource;
using engine::PixelRect;
using engine::PixelView;

// Pixels are packed with alpha in the top byte, then red at shift 16, green at 8 and blue at 0, so
// this is fully opaque blue.
constexpr std::uint32_t kBlue = 0xFF0000FFu;

struct Pixels {
    Pixels(int width, int height, std::uint32_t fill) : w(width), h(height), data(static_cast<std::size_t>(w * h), fill) {}
    std::uint32_t At(int x, int y) const { return data[static_cast<std::size_t>(y * w + x)]; }
    // The view points into data and its pitch is in bytes, four per pixel. It holds good while
    // this object lives and data is not resized; the same goes for Source.
    PixelView View() { return {data.data(), w * 4, w, h}; }
    BlendSource Source(bool opaque = false, bool flipX = false) const {
        return {data.data(), w * 4, {0, 0, w, h}, opaque, flipX};
    }
    // w and h must stay declared before data: members are initialised in this order, and the
    // constructor sizes data from the members w and h.
    int w;
    int h;
    std::vector<std::uint32_t> data;
};

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// x / 255 rounded down, as SDL's blits round.
std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One picture pixel over one target pixel, as SDL blends them; the target's top byte stays.
std::uint32_t Blended(std::uint32_t picture, std::uint32_t under, bool opaque, std::uint8_t fade) {
    // Alpha and fade become one weight from 0 to 255, rounded down before it is used. Alpha 128 at
    // fade 128 gives 16384 / 255 = 64. At fade 1, alpha 255 still gives 1 but alpha 254 gives 0,
    // so nearly opaque pixels vanish.
    std::uint32_t shown = Div255((opaque ? 255u : picture >> 24) * fade);
    std::uint32_t out = under & 0xFF000000u;
    for (int shift : {0, 8, 16}) {
        std::uint32_t p = (picture >> shift) & 0xFF;
        std::uint32_t u = (under >> shift) & 0xFF;
        // The two products are rounded down apart, so equal colours can lose a level: 200 over 200
        // at weight 128 gives 100 + 99 = 199. The sum cannot pass 255, so no channel carries into
        // the next.
        out |= (Div255(p * shown) + Div255(u * (255 - shown))) << shift;
    }
    return out;
}

TEST(PictureBlend, BlendsWithTheAlphaTimesTheFade) {
    struct Case {
        std::uint32_t source;
        bool opaque;
        std::uint8_t fade;
        int red, blue;  // expected over blue
    };
    for (Case c : {Case{0xFFFF0000u, false, 255, 255, 0},     // opaque: copied
                   Case{0x80FF0000u, false, 255, 128, 127},   // half transparent
                   Case{0xFFFF0000u, false, 64, 64, 191},     // faded to a quarter
                   Case{0x80FF0000u, false, 128, 64, 191},    // both
                   Case{0x00FF0000u, false, 255, 0, 255},     // transparent: the colour under it stays
                   Case{0x00FF0000u, true, 128, 128, 127}}) { // no alpha: the top byte is only padding
        Pixels picture(4, 4, c.source);
        Pixels target(8, 8, kBlue);
        // The box covers 2 to 5 on both axes. That makes (1, 1) and (6, 6), read below, the
        // nearest pixels diagonally outside two of its corners, where an edge off by one would
        // show.
        BlendPicture(picture.Source(c.opaque), target.View(), {2, 2, 4, 4}, {0, 0, 8, 8}, c.fade);
        std::uint32_t inside = target.At(3, 3);
        EXPECT_NEAR(Channel(inside, 16), c.red, 1) << std::hex << c.source << " at " << std::dec << int{c.fade};
        EXPECT_NEAR(Channel(inside, 0), c.blue, 1) << std::hex << c.source << " at " << std::dec << int{c.fade};
        EXPECT_EQ(target.At(1, 1), kBlue) << "outside the box nothing changes";
        EXPECT_EQ(target.At(6, 6), kBlue);
    }
}

TEST(PictureBlend, StretchesAboutPixelCentresAndMirrors) {
    // Two pixels, black and white, stretched to four: the outer ones keep their colour.
    Pixels picture(2, 1, 0xFF000000u);
    picture.data[1] = 0xFFFFFFFFu;
    Pixels target(4, 1, kBlue);
    BlendPicture(picture.Source(), target.View(), {0, 0, 4, 1}, {0, 0, 4, 1}, 255);
    // A target pixel x samples at (x + 0.5) * 2 / 4 - 0.5, which gives -0.25, 0.25, 0.75 and 1.25.
    // The outer two are held to the end pixels, and the inner two mix in a quarter and three
    // quarters of white: 64 and 191.
    const int expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(Channel(target.At(x, 0), 8), expected[x], 1) << x;

    Pixels mirrored(4, 1, kBlue);
    BlendPicture(picture.Source(false, true), mirrored.View(), {0, 0, 4, 1}, {0, 0, 4, 1}, 255);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(mirrored.At(x, 0), target.At(3 - x, 0)) << x;
}

TEST(PictureBlend, ClippingCutsPixelsWithoutMovingTheSamples) {
    Pixels picture(2, 2, 0xFF000000u);
    picture.data[1] = picture.data[3] = 0xFFFFFFFFu;
    Pixels whole(10, 4, kBlue);
    BlendPicture(picture.Source(), whole.View(), {-2, 0, 12, 4}, {0, 0, 10, 4}, 200);
    Pixels clipped(10, 4, kBlue);
    // Samples must be counted from the box, not from the clip. Column 3 lies at (3 + 2 + 0.5) * 2
    // / 12 - 0.5 = 0.42 between the two source columns; counting from the clip's edge would give
    // -0.42 and plain black.
    BlendPicture(picture.Source(), clipped.View(), {-2, 0, 12, 4}, {3, 1, 4, 2}, 200);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 10; ++x) {
            bool inClip = x >= 3 && x < 7 && y >= 1 && y < 3;
            EXPECT_EQ(clipped.At(x, y), inClip ? whole.At(x, y) : kBlue) << x << "," << y;
        }
    }
}

TEST(PictureBlend, KnownEmptyRunsAreLeftOutWithoutChangingAPixel) {
    // A diamond on a transparent field: each row shows a different run, some none.
    Pixels picture(9, 9, 0x00FFFFFFu);
    for (int y = 1; y < 8; ++y) {
        // The half width grows from 0 in row 1 to 3 in row 4 and shrinks back to 0 in row 7. Row 4
        // thus fills columns 1 to 7, and its run reads 1 to 8 because the end is exclusive. Rows 0
        // and 8 stay empty.
        int half = 3 - std::abs(y - 4);
        for (int x = 4 - half; x <= 4 + half; ++x) picture.data[static_cast<std::size_t>(y * 9 + x)] = 0xC0FF8000u;
    }
    std::vector<engine::RowExtent> rows = engine::VisibleRows(picture.data.data(), 9 * 4, 9, 9);
    EXPECT_EQ(rows[0].from, rows[0].to) << "an empty row";
    EXPECT_EQ(rows[4].from, 1);
    EXPECT_EQ(rows[4].to, 8);
    EXPECT_EQ(rows[2].from, 3);
    EXPECT_EQ(rows[2].to, 6);

    struct Case { PixelRect to; bool flipX; PixelRect part; };
    // The boxes cover own size, stretched, stretched and mirrored, shrunk and mirrored, and a cut
    // part. The part starts at column 2 while row 4's run starts at 1, so runs given in
    // whole-picture columns have to be cut to the part.
    for (Case c : {Case{{3, 3, 9, 9}, false, {0, 0, 9, 9}}, {{2, 1, 20, 13}, false, {0, 0, 9, 9}},
                   {{2, 1, 20, 13}, true, {0, 0, 9, 9}}, {{5, 4, 6, 7}, true, {0, 0, 9, 9}},
                   {{4, 4, 11, 11}, false, {2, 1, 6, 7}}}) {
        Pixels everyPixel(24, 18, kBlue);
        Pixels knownRuns(24, 18, kBlue);
        BlendSource plain = picture.Source(false, c.flipX);
        plain.part = c.part;
        BlendSource known = plain;
        known.visibleRows = rows.data();
        BlendPicture(plain, everyPixel.View(), c.to, {0, 0, 24, 18}, 200);
        BlendPicture(known, knownRuns.View(), c.to, {0, 0, 24, 18}, 200);
        EXPECT_EQ(knownRuns.data, everyPixel.data) << c.to.w << "x" << c.to.h << (c.flipX ? " mirrored" : "");
        // Without this, two draws that both left the target blue would count as equal.
        EXPECT_NE(knownRuns.At(c.to.x + c.to.w / 2, c.to.y + c.to.h / 2), kBlue) << "the middle is drawn";
    }
}

TEST(PictureBlend, AtItsOwnSizeEachPixelIsBlendedAsSdlRoundsIt) {
    // Pictures with every kind of alpha, some rows and row ends wholly transparent.
    Pixels picture(11, 7, 0);
    // A fixed seed makes the noise the same on each run, so a failure can be repeated. The
    // unsigned multiplication wraps by definition.
    std::uint32_t seed = 12345;
    for (std::uint32_t& pixel : picture.data) {
        seed = seed * 1664525u + 1013904223u;
        pixel = seed;
        if ((seed >> 5) % 4 == 0) pixel &= 0x00FFFFFFu;
    }
    // Clears the alpha of the whole of row 2 but keeps its colours, so one row has an empty run
    // and a blend that ignored alpha would show.
    for (int x = 0; x < 11; ++x) picture.data[static_cast<std::size_t>(2 * 11 + x)] &= 0x00FFFFFFu;
    const std::vector<engine::RowExtent> rows = engine::VisibleRows(picture.data.data(), 11 * 4, 11, 7);

    struct Case {
        PixelRect part;
        PixelRect to;
        PixelRect clip;
        bool opaque, flipX, knownRuns;
        std::uint8_t fade;
    };
    for (Case c : {Case{{0, 0, 11, 7}, {3, 2, 11, 7}, {0, 0, 20, 12}, false, false, true, 255},
                   Case{{0, 0, 11, 7}, {3, 2, 11, 7}, {0, 0, 20, 12}, false, false, false, 77},
                   Case{{0, 0, 11, 7}, {3, 2, 11, 7}, {0, 0, 20, 12}, false, true, true, 200},
                   Case{{0, 0, 11, 7}, {3, 2, 11, 7}, {0, 0, 20, 12}, true, false, false, 128},
                   Case{{2, 1, 6, 5}, {-2, 4, 6, 5}, {0, 0, 20, 12}, false, true, true, 255},
                   Case{{0, 0, 11, 7}, {5, 3, 11, 7}, {8, 4, 5, 3}, false, false, true, 1}}) {
        Pixels target(20, 12, 0);
        // Gives each target pixel its own colour under the top byte 0x7F. The largest product,
        // 0x10305 * 239 = 15847851, stays below 2^24 and so never reaches that byte, which the
        // blend has to preserve.
        for (std::size_t i = 0; i < target.data.size(); ++i) target.data[i] = 0x7F000000u | (0x10305u * i);
        const Pixels before = target;
        BlendSource source = picture.Source(c.opaque, c.flipX);
        source.part = c.part;
        if (c.knownRuns) source.visibleRows = rows.data();
        BlendPicture(source, target.View(), c.to, c.clip, c.fade);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 20; ++x) {
                std::uint32_t expected = before.At(x, y);
                bool inside = x >= std::max(c.to.x, c.clip.x) && x < std::min(c.to.x + c.to.w, c.clip.x + c.clip.w) &&
                              y >= std::max(c.to.y, c.clip.y) && y < std::min(c.to.y + c.to.h, c.clip.y + c.clip.h);
                if (inside) {
                    // Mirroring counts columns from the right edge of the box, not of its visible
                    // piece. With the box at -2 and 6 wide, target column 0 takes column 6 - 1 - 2
                    // = 3 of the part, which is picture column 5.
                    int column = c.flipX ? c.to.w - 1 - (x - c.to.x) : x - c.to.x;
                    std::uint32_t pixel = picture.At(c.part.x + column, c.part.y + y - c.to.y);
                    if (c.opaque || (pixel >> 24) != 0) expected = Blended(pixel, expected, c.opaque, c.fade);
                }
                ASSERT_EQ(target.At(x, y), expected) << "pixel " << x << "," << y << " part " << c.part.x << ","
                                                     << c.part.y << (c.flipX ? " mirrored" : "") << " fade "
                                                     << int{c.fade};
            }
        }
    }
}

}  // namespace
