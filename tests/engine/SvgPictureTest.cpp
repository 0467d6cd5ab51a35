// A large picture made in bands on several threads, against the same picture
// made in one piece.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/SdlSystem.h"
#include "engine/render/SvgPicture.h"

namespace {

std::string ReadArt(const std::string& name) {
    std::ifstream in(std::filesystem::path(STARFOLD_TEST_DIR) / "../assets/Image" / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How two pictures of one size differ: pixels off by more than 2 levels in a
// channel, all of them and in the row with most.
struct Difference {
    int pixels = 0;
    int worstRow = 0;
};

Difference Compare(SDL_Surface& a, SDL_Surface& b) {
    Difference d;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        int inRow = 0;
        for (int x = 0; x < a.w; ++x) {
            for (int c = 0; c < 4; ++c) {
                if (std::abs(rowA[4 * x + c] - rowB[4 * x + c]) > 2) {
                    ++inRow;
                    break;
                }
            }
        }
        d.pixels += inRow;
        d.worstRow = std::max(d.worstRow, inRow);
    }
    return d;
}

TEST(SvgPicture, APictureMadeInBandsIsThePictureMadeWhole) {
    engine::SdlSystem sdl;
    struct Case { const char* art; int w; int h; };
    const Case cases[] = {
        {"ui/dialog.svg", 669, 862},  {"ui/dialog.svg", 1 << 20, 862}, {"ui/dialog.svg", 945, 1 << 20},
        {"ui/dialog.svg", 770, 0},    {"ui/bg.svg", 918, 1632},        {"ui/bg.svg", 1080, 1920},
        {"ui/board_frame.svg", 887, 887}, {"ui/board_frame.svg", 523, 0}, {"splash/splash.svg", 765, 765},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.art) + " at " + std::to_string(c.w) + " x " + std::to_string(c.h));
        engine::SvgPicture picture(ReadArt(c.art));
        ASSERT_FALSE(picture.Empty());
        engine::SurfacePtr whole = picture.RasteriseWhole(c.w, c.h);
        engine::SurfacePtr banded = picture.Rasterise(c.w, c.h);
        ASSERT_TRUE(whole && banded);
        ASSERT_EQ(banded->w, whole->w);
        ASSERT_EQ(banded->h, whole->h);
        ASSERT_EQ(banded->format->format, whole->format->format);
        // SDL_image steps an edge down the picture in fixed point, so a long slanted edge drifts by up to a
        // tenth of a pixel before it reaches a band, where it starts afresh: a few of its pixels differ. A
        // seam would be a whole row.
        Difference d = Compare(*banded, *whole);
        EXPECT_LE(d.pixels, whole->w * whole->h / 500);
        EXPECT_LE(d.worstRow, whole->w / 50);
    }
}

TEST(SvgPicture, ADocumentWhoseRootCannotBeCutIsMadeWhole) {
    engine::SdlSystem sdl;
    // No viewBox; another unit; a viewBox of another aspect than the root's size.
    for (const char* root : {"<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400'>",
                             "<svg xmlns='http://www.w3.org/2000/svg' width='4in' height='4in' viewBox='0 0 400 400'>",
                             "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='400' viewBox='0 0 400 200'>"}) {
        engine::SvgPicture picture(std::string(root) + "<circle cx='200' cy='100' r='90' fill='#ff8000'/></svg>");
        engine::SurfacePtr whole = picture.RasteriseWhole(800, 800);
        engine::SurfacePtr made = picture.Rasterise(800, 800);
        ASSERT_TRUE(whole && made) << root;
        ASSERT_EQ(made->w, whole->w);
        ASSERT_EQ(made->h, whole->h);
        EXPECT_EQ(Compare(*made, *whole).pixels, 0) << root;
    }
}

}  // namespace
