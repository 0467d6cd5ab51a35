// Offscreen rendering, checked pixel by pixel on the saved PNG.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../Pictures.h"
#include "../TestAssets.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/RasterSizer.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::FillMethod;
using engine::SpriteDraw;
using engine::TextDraw;
using engine::Vec2;

// No channel is 0 or 255, so the background can be told from pixels left black and from the pure
// colours below. FindInk counts a pixel as ink when it differs from this colour at all.
constexpr Color kBackground{10, 20, 30, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kWhite{255, 255, 255, 255};

// Four quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
constexpr const char* kQuadrantsSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' width='100' height='100'>"
    "<rect x='0' y='0' width='50' height='50' fill='#ff0000'/>"
    "<rect x='50' y='0' width='50' height='50' fill='#00ff00'/>"
    "<rect x='0' y='50' width='50' height='50' fill='#0000ff'/>"
    "<rect x='50' y='50' width='50' height='50' fill='#ffffff'/></svg>";

// A translucent disc with an opaque square in it: soft edges, and transparent corners.
constexpr const char* kSoftSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' width='100' height='100'>"
    "<circle cx='50' cy='50' r='45' fill='#ff8000' fill-opacity='0.75'/>"
    "<rect x='30' y='30' width='40' height='40' fill='#2040ff'/></svg>";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converts to 32 bits a pixel, which Image::At depends on. A file that cannot be loaded gives a
// null surface, so callers check the pointer first.
SurfacePtr LoadArgb(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
    return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, &SDL_FreeSurface};
}

struct Image {
    SurfacePtr surface{nullptr, &SDL_FreeSurface};

    // Needs a surface with 32-bit pixels and a point inside it. The pitch is in bytes and may
    // include padding, so the row is found in bytes before it is read as pixels.
    Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        Color c;
        SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    Color At(Vec2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
};

// Boxes are placed by their centre: {200, 200} with size {100, 100} covers 150 up to 250 on both
// axes. The sampled points in the tests are worked out from this.
SpriteDraw Box(Vec2 centre, Vec2 size, Color color, std::string sprite = "") {
    SpriteDraw d;
    d.sprite = std::move(sprite);
    d.box = {centre, size, 0.0f};
    d.color = color;
    return d;
}

TextDraw Text(std::string text, Vec2 centre, Vec2 size, float fontSize = 64.0f) {
    TextDraw d;
    d.runs = {{std::move(text), kWhite, fontSize}};
    d.box = {centre, size, 0.0f};
    return d;
}

// Compares red, green and blue and leaves alpha out. A tolerance of 0 asks for the same colour
// exactly.
bool Near(Color a, Color b, int tolerance = 2) {
    auto close = [&](int p, int q) { return std::abs(p - q) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = temp_.Path();  // its own folder, so parallel runs never share a file
        std::filesystem::create_directories(dir_ / "Image/test");
        // Each stream is a temporary that closes at the end of its statement, so the pictures are
        // complete on disk before the renderer looks for them.
        std::ofstream(dir_ / "Image/test/quads.svg") << kQuadrantsSvg;
        std::ofstream(dir_ / "Image/test/soft.svg") << kSoftSvg;
        renderer_ = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(dir_));
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override { renderer_.reset(); }

    // Renders, saves and loads the frame again, so the tests judge the PNG and not the renderer's
    // own memory. The renderer is the fixture's, and its caches and size history carry over from
    // one call to the next; several tests count on that.
    Image Draw(const DrawList& list, const std::string& name = "frame.png") {
        renderer_->Render(list);
        std::string path = (dir_ / name).string();
        EXPECT_TRUE(renderer_->SavePng(path));
        Image image;
        image.surface = LoadArgb(path);
        EXPECT_TRUE(image.surface);
        if (image.surface) {
            // FindInk's starting bounds and the loops in Differing assume this canvas size.
            EXPECT_EQ(image.surface->w, 1080);
            EXPECT_EQ(image.surface->h, 1920);
        }
        return image;
    }

    // The list drawn by a renderer of its own, with empty caches.
    Image DrawFresh(const DrawList& list, const std::string& name) {
        auto fresh = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(dir_));
        // Swapping lets Draw do the work with the new renderer, then puts the fixture's back with
        // its caches untouched.
        std::swap(fresh, renderer_);
        Image image = Draw(list, name);
        std::swap(fresh, renderer_);
        return image;
    }

    static DrawList ListOf(std::vector<engine::DrawCommand> commands) {
        DrawList list;
        list.clear = kBackground;
        list.commands = std::move(commands);
        return list;
    }

    // Declared first and so destroyed last, after the renderer that draws through SDL.
    engine::SdlSystem sdl_;  // no video: offscreen rendering needs no display
    TempDir temp_;
    std::filesystem::path dir_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

TEST_F(RenderTest, SolidBoxesBlendAndRotate) {
    SpriteDraw rotated = Box({540, 1500}, {200, 200}, kGreen);
    rotated.box.angle = 45.0f;
    Image image = Draw(ListOf({
        Box({200, 200}, {100, 100}, kRed),
        Box({400, 200}, {100, 100}, kBlue),
        Box({400, 200}, {100, 100}, Color{255, 255, 255, 128}),  // half white over blue
        rotated,
    }));
    // The points lie just in or out of the shapes: x = 155 is 5 px inside the left edge at 150,
    // and x = 260 is 10 px past the right edge at 250. The point 90 px right and 90 px up is
    // inside the unturned box, but 90 + 90 = 180 is beyond the diamond's reach of 141.
    struct Case { Vec2 at; Color expected; };
    for (Case c : {Case{{200, 200}, kRed}, {{155, 155}, kRed}, {{260, 200}, kBackground},
                   {{400, 200}, {127, 127, 255, 255}},
                   {{540, 1500 - 130}, kGreen},        // the diamond's top reaches 141 px up
                   {{540 + 90, 1500 - 90}, kBackground},  // a corner of the unrotated box
                   {{900, 1800}, kBackground}}) {
        EXPECT_TRUE(Near(image.At(c.at), c.expected, 3))
            << "at " << c.at.x << "," << c.at.y << " got " << image.At(c.at).ToHex();
    }
}

TEST_F(RenderTest, FillsCutPlainBoxes) {
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        bool filled[4];  // quadrants: top-left, top-right, bottom-left, bottom-right
    };
    // The rows fix what the origins mean: horizontal fills start at the left for 0 and at the
    // right for 1, vertical ones at the bottom for 0 and at the top for 1. Radial fills start from
    // the bottom for 0, the right for 1 and the top for 2. Amounts of 0 and 1 must give nothing
    // and the whole box.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.5f, 0, true, {true, false, true, false}},
        {FillMethod::Horizontal, 0.5f, 1, true, {false, true, false, true}},
        {FillMethod::Vertical, 0.5f, 0, true, {false, false, true, true}},
        {FillMethod::Vertical, 0.5f, 1, true, {true, true, false, false}},
        {FillMethod::Radial360, 0.25f, 0, true, {false, false, true, false}},   // bottom, sweeping to the left
        {FillMethod::Radial360, 0.25f, 0, false, {false, false, false, true}},  // bottom, sweeping to the right
        {FillMethod::Radial360, 0.75f, 2, false, {true, false, true, true}},    // top, three quarters anticlockwise
        {FillMethod::Radial360, 0.5f, 1, true, {false, false, true, true}},     // right, half clockwise
        {FillMethod::Radial360, 1.0f, 3, true, {true, true, true, true}},
        {FillMethod::Horizontal, 0.0f, 0, true, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SpriteDraw d = Box({540, 960}, {400, 200}, kRed);
        d.fill = c.method;
        d.fillAmount = c.amount;
        d.fillOrigin = c.origin;
        d.fillClockwise = c.clockwise;
        Image image = Draw(ListOf({d}));
        // The box covers 340 to 740 by 860 to 1060, so these points are the centres of its
        // quarters, as far as possible from the cuts between them.
        const Vec2 quadrants[] = {{440, 910}, {640, 910}, {440, 1010}, {640, 1010}};
        for (int q = 0; q < 4; ++q) {
            EXPECT_TRUE(Near(image.At(quadrants[q]), c.filled[q] ? kRed : kBackground))
                << "method " << static_cast<int>(c.method) << " amount " << c.amount << " origin " << c.origin
                << " quadrant " << q;
        }
    }
}

// Once a picture's aspect is known, a box of another aspect is rasterised to
// cover it in one pass; the pixels are those of the first time.
TEST_F(RenderTest, APictureInABoxOfAnotherAspectLooksTheSameTheFirstTimeAndLater) {
    std::ofstream(dir_ / "Image/test/wide.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100' width='200' height='100'>"
           "<rect x='5' y='5' width='190' height='90' rx='30' fill='#ff8000' stroke='#ffffff' stroke-width='4'/>"
           "<circle cx='60' cy='50' r='30' fill='#2040ff' fill-opacity='0.6'/></svg>";
    // The picture is 2:1. The boxes are wider and narrower than that, one of them just barely: 300
    // / 148 is about 2.03, where a rounding slip in the covering size would show.
    for (Vec2 box : {Vec2{300, 180}, Vec2{180, 300}, Vec2{300, 148}, Vec2{300, 100}}) {
        const DrawList list = ListOf({Box({540, 960}, box, kWhite, "Image/test/wide")});
        Image first = DrawFresh(list, "first.png");
        // Drawn once in its own proportions by the fixture's renderer, so that the aspect is known
        // there before the box under test comes up.
        Draw(ListOf({Box({540, 960}, {200, 100}, kWhite, "Image/test/wide")}));
        Draw(list);  // in motion from the square: drawn from a picture it has
        Image later = Draw(list, "later.png");
        int differing = 0;
        // 160 px to each side takes in the longest half side of 150 and a margin, so pixels
        // spilled past the box count too.
        for (int y = 960 - 160; y < 960 + 160; ++y) {
            for (int x = 540 - 160; x < 540 + 160; ++x) differing += first.At(x, y) == later.At(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << box.x << " x " << box.y;
    }
}

TEST_F(RenderTest, SvgSpritesKeepTheirLayoutUnderFlipTintFillAndRotation) {
    SpriteDraw plain = Box({270, 300}, {200, 200}, kWhite, "Image/test/quads");
    SpriteDraw flipped = Box({810, 300}, {200, 200}, kWhite, "Image/test/quads");
    flipped.flipX = true;
    SpriteDraw tinted = Box({270, 800}, {200, 200}, Color{255, 128, 0, 255}, "Image/test/quads");
    SpriteDraw radial = Box({810, 800}, {200, 200}, kWhite, "Image/test/quads");
    radial.fill = FillMethod::Radial360;
    radial.fillAmount = 0.5f;
    radial.fillOrigin = 2;  // top, clockwise: the right half
    SpriteDraw turned = Box({270, 1300}, {200, 200}, kWhite, "Image/test/quads");
    // The other quarters follow: blue comes to the top-left, white to the bottom-left and green to
    // the bottom-right.
    turned.box.angle = 90.0f;  // clockwise: red moves to the top-right
    SpriteDraw stretched = Box({810, 1300}, {400, 100}, kWhite, "Image/test/quads");
    SpriteDraw faded = Box({270, 1700}, {200, 200}, Color{255, 255, 255, 128}, "Image/test/quads");
    Image image = Draw(ListOf({plain, flipped, tinted, radial, turned, stretched, faded}));

    struct Case { Vec2 centre; Vec2 half; Color quadrants[4]; };
    const Color bg = kBackground;
    // The tint multiplies channel by channel, so white under {255, 128, 0} becomes that colour and
    // blue becomes black. The faded sprite mixes about half and half with the background: red
    // gives (255 + 10) / 2, 20 / 2 and 30 / 2, so about {132, 10, 15}.
    const Case cases[] = {
        {{270, 300}, {50, 50}, {kRed, kGreen, kBlue, kWhite}},
        {{810, 300}, {50, 50}, {kGreen, kRed, kWhite, kBlue}},
        {{270, 800}, {50, 50}, {{255, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 0, 255}, {255, 128, 0, 255}}},
        {{810, 800}, {50, 50}, {bg, kGreen, bg, kWhite}},
        {{270, 1300}, {50, 50}, {kBlue, kRed, kWhite, kGreen}},
        {{810, 1300}, {100, 25}, {kRed, kGreen, kBlue, kWhite}},
        {{270, 1700}, {50, 50}, {{132, 10, 15, 255}, {5, 138, 15, 255}, {5, 10, 143, 255}, {132, 138, 143, 255}}},
    };
    for (const Case& c : cases) {
        // In the order of the quadrants array: top-left, top-right, bottom-left, bottom-right.
        // `half` is a quarter of the box's size, which puts the points in the middle of the
        // quarters.
        const Vec2 at[] = {c.centre + Vec2{-c.half.x, -c.half.y}, c.centre + Vec2{c.half.x, -c.half.y},
                           c.centre + Vec2{-c.half.x, c.half.y}, c.centre + Vec2{c.half.x, c.half.y}};
        for (int q = 0; q < 4; ++q) {
            EXPECT_TRUE(Near(image.At(at[q]), c.quadrants[q], 3))
                << "sprite at " << c.centre.x << "," << c.centre.y << " quadrant " << q << " got "
                << image.At(at[q]).ToHex() << " want " << c.quadrants[q].ToHex();
        }
    }
}

// How SDL's own software renderer draws a picture stretched and faded: the
// picture rasterised at `raster` px, stretched linearly to `drawn` px, then
// blended over the background with its alpha times `fade`, centred on the canvas.
Image SdlsOwnDrawing(const char* svg, int raster, int drawn, Uint8 fade) {
    // The stream reads the text in place, without a copy. The loader does not close it, so it is
    // closed here once the picture is made.
    SDL_RWops* data = SDL_RWFromConstMem(svg, static_cast<int>(std::strlen(svg)));
    SurfacePtr loaded(IMG_LoadSizedSVG_RW(data, raster, raster), &SDL_FreeSurface);
    SDL_RWclose(data);
    // The linear stretch works between surfaces of the same 32-bit format, so the picture is
    // converted to the format of its target first.
    SurfacePtr picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, drawn, drawn, 32, SDL_PIXELFORMAT_ARGB8888),
                         &SDL_FreeSurface);
    SDL_SoftStretchLinear(picture.get(), nullptr, stretched.get(), nullptr);
    // Blending and fading are set after the stretch because they belong to the blit onto the
    // canvas; the stretch itself just copies colours and alpha.
    SDL_SetSurfaceBlendMode(stretched.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(stretched.get(), fade);
    Image canvas;
    canvas.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(canvas.surface.get(), nullptr,
                 SDL_MapRGB(canvas.surface->format, kBackground.r, kBackground.g, kBackground.b));
    // For 240 px this is a corner at 420, 840, the same place a box centred on 540, 960 starts.
    SDL_Rect at{540 - drawn / 2, 960 - drawn / 2, drawn, drawn};
    SDL_BlitSurface(stretched.get(), nullptr, canvas.surface.get(), &at);
    return canvas;
}

// A picture growing and fading (a burst) is drawn from a larger ladder picture
// scaled down; it looks as SDL's own software renderer would draw it, within 3
// levels a channel, though drawn another, faster way.
TEST_F(RenderTest, AGrowingFadingPictureLooksAsSdlWouldDrawIt) {
    struct Case { const char* sprite; const char* svg; Uint8 fade; };
    for (Case c : {Case{"Image/test/soft", kSoftSvg, 255}, {"Image/test/soft", kSoftSvg, 128},
                   {"Image/test/quads", kQuadrantsSvg, 96}}) {
        // A new renderer for each case, so that the 200 px frame is its first and the 240 px one
        // counts as a change of size.
        auto renderer = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(dir_));
        renderer->Render(ListOf({Box({540, 960}, {200, 200}, kWhite, c.sprite)}));
        const int drawn = 240;  // one frame later, grown: drawn from the ladder's picture
        const int raster = engine::RasterSizer::LadderStep({drawn, drawn}).w;
        // If the ladder's raster had the drawn size, nothing would be scaled down and the
        // comparison would not reach the code it is meant for.
        ASSERT_GT(raster, drawn);
        renderer->Render(ListOf({Box({540, 960}, {240, 240}, Color{255, 255, 255, c.fade}, c.sprite)}));
        const std::string png = (dir_ / "grown.png").string();
        ASSERT_TRUE(renderer->SavePng(png));
        Image drawnImage{LoadArgb(png)};
        Image expected = SdlsOwnDrawing(c.svg, raster, drawn, c.fade);
        ASSERT_TRUE(drawnImage.surface && expected.surface);
        int worst = 0;
        // The picture covers 420 to 660 by 840 to 1080; the loops add 20 px all round, so a
        // picture shifted or drawn too large is caught as well.
        for (int y = 820; y < 1100; ++y) {
            for (int x = 400; x < 680; ++x) {
                Color got = drawnImage.At(x, y);
                Color want = expected.At(x, y);
                // Keeps the largest difference in one channel. An average would let a few badly
                // wrong edge pixels vanish among the many equal ones.
                worst = std::max({worst, std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
            }
        }
        EXPECT_LE(worst, 3) << c.sprite << " faded to " << int{c.fade};
    }
}

// The bounding box of pixels that differ from the background.
struct Ink {
    // The bounds start inside out, so that the first pixel found sets all four. With no ink they
    // stay that way and count is 0, which is why tests check the count before they use the bounds.
    int left = 1080, top = 1920, right = -1, bottom = -1;
    int count = 0;
};

// Looks at x0 up to but not including x1, and likewise for y, while the bounds it returns include
// their last pixel: a width is right - left + 1. With tolerance 0 the faint edge pixels of a glyph
// count as ink.
Ink FindInk(const Image& image, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (Near(image.At(x, y), kBackground, 0)) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TEST_F(RenderTest, TextDrawsInsideItsBoxAligned) {
    struct Case { engine::HAlign h; engine::VAlign v; };
    for (Case c : {Case{engine::HAlign::Left, engine::VAlign::Top}, {engine::HAlign::Center, engine::VAlign::Middle},
                   {engine::HAlign::Right, engine::VAlign::Bottom}}) {
        TextDraw text = Text("Starfold 123", {540, 960}, {800, 300});
        text.hAlign = c.h;
        text.vAlign = c.v;
        Image image = Draw(ListOf({text}));
        // The box itself: 540 - 400 = 140 to 940 across and 960 - 150 = 810 to 1110 down. If the
        // whole canvas holds no more ink than this part, nothing lies outside.
        Ink inside = FindInk(image, 140, 810, 940, 1110);
        Ink everywhere = FindInk(image, 0, 0, 1080, 1920);
        ASSERT_GT(inside.count, 1000);
        EXPECT_EQ(everywhere.count, inside.count) << "ink outside the box";
        int width = inside.right - inside.left;
        EXPECT_GT(width, 300);
        int area = (width + 1) * (inside.bottom - inside.top + 1);
        EXPECT_LT(inside.count, area / 2) << "glyphs with the background between them, not a box";
        int leftRoom = inside.left - 140;
        int rightRoom = 940 - inside.right;
        int topRoom = inside.top - 810;
        int bottomRoom = 1110 - inside.bottom;
        // A text drawn in the wrong place inside its box would pass the checks above, so the room
        // left beside it is compared. The vertical limits are wider because a line's height
        // includes space above and below these glyphs.
        switch (c.h) {
            case engine::HAlign::Left: EXPECT_LT(leftRoom, 12); break;
            case engine::HAlign::Center: EXPECT_NEAR(leftRoom, rightRoom, 12); break;
            case engine::HAlign::Right: EXPECT_LT(rightRoom, 12); break;
        }
        switch (c.v) {
            case engine::VAlign::Top: EXPECT_LT(topRoom, 30); break;
            case engine::VAlign::Middle: EXPECT_NEAR(topRoom, bottomRoom, 30); break;
            case engine::VAlign::Bottom: EXPECT_LT(bottomRoom, 30); break;
        }
    }
}

TEST_F(RenderTest, TextWrapsRunsKeepTheirColoursAndOutlineIsDrawnUnderneath) {
    TextDraw text;
    text.runs = {{"red words here ", kRed, 64.0f}, {"green words", kGreen, 64.0f}};
    text.box = {{540, 960}, {500, 600}, 0.0f};
    text.outline = kBlue;
    text.outlineWidth = 3.0f;
    Image image = Draw(ListOf({text}));
    Ink ink = FindInk(image, 0, 0, 1080, 1920);
    // One line of 64 px text cannot be 128 px tall, so this fails if the text was not wrapped at
    // the box's 500 px.
    EXPECT_GT(ink.bottom - ink.top, 64 * 2) << "expected at least two lines";
    EXPECT_GE(ink.left, 290);
    EXPECT_LE(ink.right, 790);
    int red = 0, green = 0, blue = 0;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            Color c = image.At(x, y);
            // Adds 1 for each pixel close to the full colour; blended edge pixels match none of
            // the three. Were the outline painted over the letters, it would eat into the red and
            // green counts.
            red += Near(c, kRed, 8);
            green += Near(c, kGreen, 8);
            blue += Near(c, kBlue, 8);
        }
    }
    EXPECT_GT(red, 500);
    EXPECT_GT(green, 500);
    EXPECT_GT(blue, 500);
}

// A mesh modifier for the tests: moves the characters from `from` on by `shift`, colours every vertex
// above `splitY` with `above`, and notes how many characters it saw.
struct TestModifier final : engine::TextMeshModifier {
    // Larger than the number of characters in the texts here, so by default nothing moves and the
    // modifier leaves the mesh as it was.
    std::size_t from = 1000;
    Vec2 shift;
    std::optional<Color> above;
    float splitY = 0.0f;
    // Mutable because ModifyMesh is const yet has to leave its count for the test to read.
    mutable std::size_t seen = 0;
    void ModifyMesh(engine::TextMesh& mesh) const override {
        seen = mesh.Characters();
        // Vertices lie in character order, a fixed number to each, so the first one to move is
        // found by multiplying.
        for (std::size_t i = from * engine::TextMesh::kVerticesPerCharacter; i < mesh.vertices.size(); ++i) {
            mesh.vertices[i].position = mesh.vertices[i].position + shift;
        }
        if (!above) return;
        for (auto& v : mesh.vertices) {
            // Compares positions after the shift. Y grows downwards, so the smaller values are the
            // upper ones.
            if (v.position.y < splitY) v.color = *above;
        }
    }
    // The farthest a vertex moves along one axis, in the same units as the shift: {0, -40} gives
    // 40.
    float Reach() const override { return std::max(std::fabs(shift.x), std::fabs(shift.y)); }
};

// How many pixels of two frames differ by more than `tolerance` in a channel.
int Differing(const Image& a, const Image& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < 1920; ++y) {
        for (int x = 0; x < 1080; ++x) count += !Near(a.At(x, y), b.At(x, y), tolerance);
    }
    return count;
}

TEST_F(RenderTest, ATextDrawnAsAnUnchangedMeshLooksAsItDoesWithout) {
    // Sampled through triangles instead of copied, edges may differ by a level or two; a turned text's
    // edges are sampled otherwise all round. A quad with the wrong part of its texture differs at its ink.
    struct Case { const char* text; std::size_t characters; float angle; int differingPart; };
    // Latin with an outline, Arabic (shaped, right to left), Devanagari (a conjunct is one character), turned.
    for (Case c : {Case{"Starfold 123", 12, 0.0f, 10}, {"مرحبا بك", 8, 0.0f, 10}, {"नमस्ते दुनिया", 7, 0.0f, 10},
                   {"Lucky", 5, 20.0f, 2}}) {
        // In the table, `characters` counts spaces too: "Starfold 123" is 8 + 1 + 3 = 12.
        // `differingPart` divides the amount of ink to give the allowed difference, so 10 permits
        // under a tenth of it, and 2, for the turned text, under half.
        TextDraw plain = Text(c.text, {540, 960}, {900, 200});
        plain.outline = kBlue;
        plain.outlineWidth = 3.0f;
        plain.box.angle = c.angle;
        TextDraw meshed = plain;
        auto modifier = std::make_shared<TestModifier>();
        meshed.meshModifiers = {modifier};
        // Both are drawn with empty caches, so neither can reuse a texture that the other left
        // behind.
        const Image without = DrawFresh(ListOf({plain}), "plain.png");
        const Image with = DrawFresh(ListOf({meshed}), "meshed.png");
        EXPECT_EQ(modifier->seen, c.characters) << c.text << ": one quad per character, each with its marks";
        const Ink ink = FindInk(without, 0, 0, 1080, 1920);
        ASSERT_GT(ink.count, 500) << c.text;
        EXPECT_LT(Differing(without, with, 24), ink.count / c.differingPart) << c.text;
        // Comparing the ink's bounds catches a mesh that is shifted or resized as a whole, which
        // may stay within the share of differing pixels allowed above.
        const Ink meshInk = FindInk(with, 0, 0, 1080, 1920);
        EXPECT_NEAR(meshInk.left, ink.left, 2) << c.text;
        EXPECT_NEAR(meshInk.right, ink.right, 2) << c.text;
        EXPECT_NEAR(meshInk.top, ink.top, 2) << c.text;
        EXPECT_NEAR(meshInk.bottom, ink.bottom, 2) << c.text;
    }
}

TEST_F(RenderTest, AMeshModifierMovesAndColoursTheCharactersAndTheTextFadesAfterIt) {
    TextDraw text = Text("AAAA BBBB", {540, 960}, {900, 200});
    text.scale = 2.0f;  // node units: a shift of 100 moves 200 canvas pixels
    // 32 at a scale of 2 gives letters 64 canvas pixels high.
    text.runs[0].size = 32.0f;
    auto modifier = std::make_shared<TestModifier>();
    // The four letters A and the space are characters 0 to 4, so the first B is character 5.
    modifier->from = 5;
    modifier->shift = {0.0f, 100.0f};
    text.meshModifiers = {modifier};
    const Image moved = Draw(ListOf({text}));
    // The text's box reaches from 860 to 1060. A shift of 200 px takes the second word's middle
    // from 960 to 1160, into the lower part looked at next.
    const Ink line = FindInk(moved, 0, 860, 1080, 1060);
    const Ink lowered = FindInk(moved, 0, 1060, 1080, 1920);
    ASSERT_GT(line.count, 200);
    ASSERT_GT(lowered.count, 200);
    EXPECT_LT(line.right, 540) << "the first word stays on the line";
    EXPECT_GT(lowered.left, 540) << "the second word moved 200 pixels down";
    EXPECT_NEAR(lowered.top - line.top, 200, 3);

    // Colours: the quads' tops red, their bottoms white, blended between; then faded to half.
    modifier = std::make_shared<TestModifier>();
    // `from` is back at its default, so nothing moves. The split at 0 falls between the tops and
    // the bottoms of the quads, so two corners of a quad turn red and two stay white.
    modifier->above = kRed;
    text.meshModifiers = {modifier};
    const Image coloured = Draw(ListOf({text}));
    const Ink all = FindInk(coloured, 0, 0, 1080, 1920);
    // How green the ink is, over a band of its rows: white ink is fully green, red none.
    auto greenness = [&](int fromRow, int toRow) {
        long green = 0, red = 0;
        for (int y = fromRow; y < toRow; ++y) {
            for (int x = all.left; x <= all.right; ++x) {
                const Color c = coloured.At(x, y);
                if (c.r < 200) continue;  // edges and background
                green += c.g;
                red += c.r;
            }
        }
        return red > 0 ? static_cast<float>(green) / static_cast<float>(red) : -1.0f;
    };
    // Comparing the top and bottom thirds leaves out the middle, where the two colours are blended
    // about evenly.
    const int third = (all.bottom - all.top) / 3;
    EXPECT_LT(greenness(all.top, all.top + third), 0.6f) << "red towards the top";
    EXPECT_GT(greenness(all.bottom - third, all.bottom + 1), 0.7f) << "white towards the bottom";
    text.fade = 0.5f;
    const Image faded = Draw(ListOf({text}));
    int brightest = 0;
    for (int y = all.top; y <= all.bottom; ++y) {
        for (int x = all.left; x <= all.right; ++x) brightest = std::max<int>(brightest, faded.At(x, y).r);
    }
    // A full red channel of 255 at half strength over the background's 10 gives about 132. If the
    // modifier's opaque colours had undone the fade, the brightest pixel would still be near 255.
    EXPECT_NEAR(brightest, (255 + kBackground.r) / 2, 6) << "faded after the modifier set its colours";
}

TEST_F(RenderTest, AMeshModifierThatChangesTheVertexCountIsLoggedAndTheTextDrawnAsLaidOut) {
    struct Growing final : engine::TextMeshModifier {
        void ModifyMesh(engine::TextMesh& mesh) const override {
            // Three more vertices than the characters account for. They are red and far from the
            // text, so a renderer that drew them would add ink the plain text does not have.
            mesh.vertices.resize(mesh.vertices.size() + 3, {{500.0f, 500.0f}, kRed});
        }
    };
    std::vector<std::string> errors;
    // Listens for the wording of this one complaint and lets other messages pass, so the count
    // below is of this error alone.
    int id = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.message.find("number of vertices") != std::string::npos) errors.push_back(m.message);
    });
    TextDraw plain = Text("Starfold", {540, 960}, {900, 200});
    TextDraw growing = plain;
    growing.meshModifiers = {std::make_shared<Growing>()};
    const Image without = DrawFresh(ListOf({plain}), "plain.png");
    const Image with = Draw(ListOf({growing}), "growing.png");
    // The same renderer draws the same text a second time, because the error must not come again
    // with the next frame.
    Draw(ListOf({growing}), "again.png");
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors.size(), 1u) << "told once, not every frame";
    const Ink ink = FindInk(without, 0, 0, 1080, 1920);
    // The text must still appear in its unmodified place, not vanish along with the refused
    // change.
    EXPECT_LT(Differing(without, with, 24), ink.count / 10);
}

TEST_F(RenderTest, AMeshedTextDrawsWholeWhenItsTexturesDoNotFitTheCache) {
    // Three pieces (two colours and an outline): more textures than a cache of one holds, so each is looked up
    // again as it is drawn; the sanitizers' build would catch a texture used after it went.
    TextDraw text;
    text.runs = {{"Level ", kRed, 64.0f}, {"passed!", kGreen, 64.0f}};
    text.box = {{540, 960}, {900, 200}, 0.0f};
    text.outline = kBlue;
    text.outlineWidth = 3.0f;
    TextDraw meshed = text;
    auto lift = std::make_shared<TestModifier>();
    // The lift starts inside the first run, after "Lev", so characters of both colours and their
    // outlines move up by 40.
    lift->from = 3;
    lift->shift = {0.0f, -40.0f};
    meshed.meshModifiers = {lift};
    engine::RenderLimits one;
    // Room for a single text texture, so the pieces push one another out of the cache while one
    // text is being drawn.
    one.textTextures = 1;
    auto small = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(dir_), one);
    std::swap(small, renderer_);
    const Image drawn = Draw(ListOf({meshed}), "small-cache.png");
    std::swap(small, renderer_);
    const Image roomy = DrawFresh(ListOf({meshed}), "roomy-cache.png");
    const Ink ink = FindInk(roomy, 0, 0, 1080, 1920);
    ASSERT_GT(ink.count, 1000);
    // Tolerance 0: the size of the cache may change how often textures are made, but not a single
    // pixel.
    EXPECT_EQ(Differing(drawn, roomy, 0), 0) << "every character drawn, as with room for its textures";
}

TEST_F(RenderTest, ALineFarLongerThanTheScreenIsDrawnOnlyWhereItShows) {
    auto line = [](std::size_t words, float shift) {
        std::string text;
        for (std::size_t i = 0; i < words; ++i) text += "Starfold ";
        // With wrapping off and left alignment, the line starts at the box's left edge, 540 - 500
        // = 40, and runs on past its right one. 6000 words are 54000 characters, on a canvas 1080
        // px wide.
        TextDraw d = Text(text, {540.0f + shift, 960}, {1000, 120});
        d.wrap = false;
        d.hAlign = engine::HAlign::Left;
        return d;
    };
    for (float shift : {0.0f, -20000.0f}) {
        SCOPED_TRACE(shift);
        // The short line is one texture; the long one runs far off the screen on either side.
        Image shortLine = Draw(ListOf({line(2, 0.0f)}), "short.png");
        Image longLine = Draw(ListOf({line(6000, shift)}), "long.png");
        // 8 << 20 is 8 MiB. The figure covers the textures of both lines, since the same renderer
        // drew them.
        EXPECT_LT(renderer_->Stats().textBytes, 8u << 20) << "textures of what shows, not of the whole line";
        if (shift != 0.0f) {
            // Shifted by -20000, the line starts far to the left of the canvas and what shows is
            // from its middle. The short line has no counterpart to that, so just the amount of
            // ink is checked.
            EXPECT_GT(FindInk(longLine, 0, 900, 1080, 1020).count, 1000) << "the middle of the line shows";
            continue;
        }
        Ink ink = FindInk(shortLine, 0, 0, 1080, 1920);
        ASSERT_GT(ink.count, 1000);
        int differing = 0;
        for (int y = ink.top; y <= ink.bottom; ++y) {
            // Stops at the last inked column of the short line, since the long one goes on from
            // there.
            for (int x = 0; x <= ink.right; ++x) differing += !Near(shortLine.At(x, y), longLine.At(x, y));
        }
        EXPECT_EQ(differing, 0) << "the long line starts as the short one does";
    }
}

TEST_F(RenderTest, APictureMadeWhileRunningDrawsLikeASprite) {
    engine::AssetStore assets(dir_);
    auto renderer = engine::SdlRenderer::CreateOffscreen(assets);
    ASSERT_TRUE(renderer);
    // The picture is added after the renderer was created, so the renderer has to find it at the
    // time it draws, by the sprite name that comes with it.
    auto picture = AddAndWait(assets.Pictures(), "logo",
                              FileText(std::filesystem::path(STARFOLD_ASSET_DIR) / "HostApp/Pictures/logo_small.png"))
                       .picture;
    ASSERT_TRUE(picture) << "decoded";
    renderer->Render(ListOf({Box({540, 960}, {128, 128}, kWhite, picture->sprite)}));
    const std::string png = (dir_ / "picture.png").string();
    ASSERT_TRUE(renderer->SavePng(png));
    Image image;
    image.surface = LoadArgb(png);
    ASSERT_TRUE(image.surface);
    EXPECT_TRUE(Near(image.At(540, 960), Color{255, 250, 230, 255})) << "the star in the middle";
    EXPECT_TRUE(Near(image.At(585, 960), Color{255, 200, 50, 255})) << "the coin around it";
    EXPECT_TRUE(Near(image.At(540 + 70, 960 + 70), kBackground)) << "transparent outside the coin";
}

TEST_F(RenderTest, SameListGivesByteIdenticalPngs) {
    SpriteDraw sprite = Box({540, 400}, {300, 300}, Color{200, 255, 255, 200}, "Image/test/quads");
    sprite.box.angle = 30.0f;
    SpriteDraw fill = Box({540, 900}, {300, 300}, kGreen);
    fill.fill = FillMethod::Radial360;
    fill.fillAmount = 0.3f;
    DrawList list = ListOf({sprite, fill, Text("Level 7", {540, 1400}, {600, 200})});
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    Draw(list, "a.png");
    // The second frame may use what the first left in the caches, and the third file comes from a
    // renderer that has none; the bytes must agree in both comparisons.
    Draw(list, "b.png");
    auto fresh = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(dir_));
    fresh->Render(list);
    ASSERT_TRUE(fresh->SavePng((dir_ / "c.png").string()));
    std::vector<char> a = bytes(dir_ / "a.png");
    // Files that could not be read would give empty vectors, and those would compare equal.
    EXPECT_GT(a.size(), 1000u);
    EXPECT_EQ(a, bytes(dir_ / "b.png"));
    EXPECT_EQ(a, bytes(dir_ / "c.png"));
}

TEST_F(RenderTest, MissingSpriteIsLoggedOnceAndDrawsNothing) {
    std::vector<std::string> errors;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Error) errors.push_back(m.message);
    });
    DrawList list = ListOf({Box({540, 960}, {200, 200}, kWhite, "Image/test/nothing_here")});
    Image image;
    for (int frame = 0; frame < 3; ++frame) image = Draw(list);
    // The lambda refers to a local vector, so the listener must be gone before this function
    // returns.
    engine::Log::RemoveListener(listener);
    // One error for three frames; an ASSERT because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Image/test/nothing_here"), std::string::npos);
    EXPECT_TRUE(Near(image.At(540, 960), kBackground, 0));
}

TEST_F(RenderTest, CachesStayBoundedUnderChangingTextsAndScaleTweens) {
    engine::RenderLimits limits;
    limits.textTextures = 16;
    limits.spriteTextures = 24;
    auto renderer = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(dir_), limits);
    for (int frame = 0; frame < 120; ++frame) {
        // 120 frames bring 120 sizes and 120 different texts, several times what either cache may
        // hold.
        float size = 20.0f + 4.0f * static_cast<float>(frame);  // a steady scale tween from 20 to 496 px
        renderer->Render(ListOf({Box({540, 960}, {size, size}, kWhite, "Image/test/quads"),
                                 Text("Score " + std::to_string(frame * 10), {540, 200}, {800, 120})}));
    }
    engine::RenderStats tweened = renderer->Stats();
    EXPECT_LE(tweened.textTextures, 16u);
    EXPECT_LE(tweened.spriteTextures, 24u);
    EXPECT_LE(tweened.rasterisations, 30u) << "a tween should reuse a few ladder sizes";
    EXPECT_LE(tweened.fonts, 2u);

    // Once the size holds still, it gets a picture of its own exact size, once.
    for (int frame = 0; frame < 5; ++frame) renderer->Render(ListOf({Box({540, 960}, {333, 333}, kWhite, "Image/test/quads")}));
    // The jump to 333 px may first need a raster for a picture in motion, and then the exact one
    // once it holds: two more at the most, over five frames.
    EXPECT_LE(renderer->Stats().rasterisations, tweened.rasterisations + 2);
}

TEST_F(RenderTest, AResizedPictureIsShrunkFromARasterNearItsSize) {
    auto quads = [](float side) { return ListOf({Box({540, 960}, {side, side}, kWhite, "Image/test/quads")}); };
    Draw(quads(200));
    Draw(quads(200));
    // Two frames at one size make one exact raster of 200 px, the starting point for the steps
    // below.
    ASSERT_EQ(renderer_->Stats().rasterisations, 1u);
    // A scale tween: a raster up to twice the drawn size is shrunk, a larger one is made beyond that.
    struct Step { float side; std::size_t rasterisations; };
    // 110 px is still served by the 200 px raster, as 200 is under twice 110. At 90 px it is more
    // than twice as large, so a second raster is made. 240 px is larger than both and needs a
    // third, which then serves 250 px and 170 px as well.
    for (Step step : {Step{180, 1}, {150, 1}, {110, 1}, {90, 2}, {240, 3}, {250, 3}, {170, 3}}) {
        renderer_->Render(quads(step.side));
        EXPECT_EQ(renderer_->Stats().rasterisations, step.rasterisations) << step.side << " px";
    }
    // Shrunk, it matches a picture rasterised at its size but within two pixels of an edge.
    Image stretched = Draw(quads(160), "stretched.png");
    Image exact = DrawFresh(quads(160), "exact.png");
    int compared = 0;
    for (int y = 882; y < 1038; ++y) {
        for (int x = 462; x < 618; ++x) {
            // Where two quarters meet and at the picture's rim, shrinking mixes neighbouring
            // colours differently from drawing at the exact size, so those strips are left out.
            bool nearEdge = std::abs(x - 540) < 2 || std::abs(y - 960) < 2 || x < 462 + 2 || x >= 618 - 2 ||
                            y < 882 + 2 || y >= 1038 - 2;
            if (nearEdge) continue;
            ++compared;
            ASSERT_TRUE(Near(stretched.At(x, y), exact.At(x, y), 2)) << x << "," << y;
        }
    }
    // Guards the loop above: 149 by 149 points are left after the strips, 22201 in all, so a
    // mistake that skipped too many would show.
    EXPECT_GT(compared, 20000);
    // The second frame in a row at 160 px in this renderer; the fresh one used for the exact
    // picture does not count here.
    renderer_->Render(quads(160));
    EXPECT_EQ(renderer_->Stats().rasterisations, 4u) << "held still, it gets its own exact raster";
}

TEST_F(RenderTest, BurstsHeldAtSizesOfTheirOwnAmongOthersMakeAFewRasters) {
    // A burst every 6 frames grows for 27 frames to a size of its own (150 to 195 px), where it holds while it
    // fades, among the younger ones still growing.
    auto side = [](int burst, int age) {
        float t = std::min(1.0f, static_cast<float>(age) / 27.0f);
        // Burst 0 grows from 0.4 * 150 = 60 px to 2.5 times that, 150 px; burst 9 from 78 to 195
        // px. Rounding keeps the sizes whole.
        return std::round(0.4f * (150.0f + 5.0f * static_cast<float>(burst)) * (1.0f + 1.5f * t));
    };
    for (int frame = 0; frame < 100; ++frame) {
        std::vector<engine::DrawCommand> bursts;
        for (int burst = 0; burst < 10; ++burst) {
            int age = frame - 6 * burst;
            // A burst lives from age 0 to 45: it grows up to 27 and holds its size after that,
            // while later ones are still growing beside it.
            if (age < 0 || age > 45) continue;
            float s = side(burst, age);
            bursts.push_back(Box({100.0f + 80.0f * static_cast<float>(burst), 960}, {s, s}, kWhite, "Image/test/quads"));
        }
        renderer_->Render(ListOf(std::move(bursts)));
    }
    // Its first size and the ladder's rungs it grows through (64 to 215 px), not one for each size a burst holds.
    EXPECT_LE(renderer_->Stats().rasterisations, 10u);
}

TEST_F(RenderTest, APoppingTextOpensAFewFontSizesAndStaysInItsScaledBox) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(dir_));
    for (int frame = 1; frame <= 60; ++frame) {
        TextDraw pop = Text("Great!", {540, 960}, {600, 160});
        pop.scale = 1.2f * static_cast<float>(frame) / 60.0f;  // a pop from nothing to 1.2
        // The scale enlarges the letters but not the box, which is in canvas pixels and has to be
        // scaled along with it.
        pop.box.size = pop.box.size * pop.scale;
        renderer->Render(ListOf({pop}));
    }
    EXPECT_LE(renderer->Stats().fonts, 4u) << "not a font per frame";

    // At half its size the text still sits inside its half-size box.
    TextDraw half = Text("WWWW", {540, 960}, {300, 80}, 64.0f);
    // The letters are now 32 px high, while the box is already given at its final size of 300 by
    // 80.
    half.scale = 0.5f;
    renderer->Render(ListOf({half}));
    const std::string png = (dir_ / "half.png").string();
    ASSERT_TRUE(renderer->SavePng(png));
    Image image{LoadArgb(png)};
    ASSERT_TRUE(image.surface);
    int inside = 0;
    int outside = 0;
    // The searched area is larger than the box on all sides, so that letters drawn at the full 64
    // px would be seen running out of it.
    for (int y = 850; y < 1070; ++y) {
        for (int x = 300; x < 780; ++x) {
            if (!Near(image.At(x, y), kWhite, 60)) continue;
            // The box centred on 540, 960: 390 to 690 across and 920 to 1000 down.
            bool inBox = x >= 390 && x < 690 && y >= 920 && y < 1000;
            (inBox ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

// Under an opaque panel nothing drawn before it shows, so it is left undrawn
// there: around the panel the frame is what it is without the panel, on it
// the panel and what is drawn on top.
TEST_F(RenderTest, WhatAnOpaquePanelCoversIsLeftUndrawnAndTheFrameIsTheSame) {
    SpriteDraw light = Box({540, 700}, {800, 800}, kWhite, "Image/test/soft");
    light.box.angle = 30.0f;
    const DrawList under = ListOf({
        Box({540, 960}, {1080, 1920}, kWhite, "Image/test/quads"),
        Box({540, 960}, {1080, 1920}, Color{0, 0, 0, 128}),  // a dim
        light,
    });
    // Begins as a copy of the covered list, so the two frames differ in nothing but the panel and
    // the square on top of it.
    DrawList all = under;
    all.commands.emplace_back(Box({540, 1000}, {900, 1000}, kBlue));  // the panel
    all.commands.emplace_back(Box({540, 1000}, {100, 100}, Color{255, 0, 0, 128}));
    const Image without = DrawFresh(under, "without.png");
    const Image with = DrawFresh(all, "with.png");
    int checked = 0;
    // A step of 7 px gives 275 by 155 points, 42625 in all, which leaves more than 40000 after the
    // rim is taken out.
    for (int y = 0; y < 1920; y += 7) {
        for (int x = 0; x < 1080; x += 7) {
            bool onPanel = x >= 90 && x < 990 && y >= 500 && y < 1500;
            // A ring of 2 px outside the panel is skipped, as the place where the panel's edge may
            // touch what lies around it.
            bool nearEdge = x >= 88 && x < 992 && y >= 498 && y < 1502 && !onPanel;
            if (nearEdge) continue;
            bool onTop = x >= 490 && x < 590 && y >= 950 && y < 1050;
            // On the square, half red over blue gives {128, 0, 127} within 2 levels. Elsewhere the
            // tolerance is 0: the panel is pure blue, and around it the frame must equal the one
            // drawn without the panel.
            Color expected = onTop ? Color{128, 0, 127, 255} : onPanel ? kBlue : without.At(x, y);
            ASSERT_TRUE(Near(with.At(x, y), expected, onTop ? 2 : 0))
                << "at " << x << "," << y << " got " << with.At(x, y).ToHex();
            ++checked;
        }
    }
    EXPECT_GT(checked, 40000);
}

}  // namespace

// What a frame drew, as the benchmarks print it: pictures (not plain fills),
// and the pixels of what was blended, cut to the canvas.
TEST_F(RenderTest, StatsCountThePicturesDrawnAndThePixelsBlended) {
    struct Case {
        const char* what;
        SpriteDraw draw;
        std::size_t pictures;
        std::size_t blended;
    };
    // Blended pixels are the area that shows: 100 * 80 = 8000, and a box centred on the canvas's
    // left edge counts its right half, 50 * 100 = 5000. Opaque pictures and fills are copied and
    // add 0, and plain fills do not count as pictures.
    const Case cases[] = {
        {"an opaque picture is copied", Box({540, 960}, {100, 100}, kWhite, "Image/test/quads"), 1, 0},
        {"a faded opaque picture", Box({540, 960}, {100, 100}, {255, 255, 255, 128}, "Image/test/quads"), 1, 10000},
        {"a picture with alpha", Box({540, 960}, {100, 80}, kWhite, "Image/test/soft"), 1, 8000},
        {"half off the canvas", Box({0, 960}, {100, 100}, kWhite, "Image/test/soft"), 1, 5000},
        {"a dim over the canvas", Box({540, 960}, {1080, 1920}, {0, 0, 0, 128}), 0, 1080 * 1920},
        {"an opaque fill", Box({540, 960}, {1080, 1920}, kRed), 0, 0},
    };
    for (const Case& c : cases) {
        // The counters run on from frame to frame, so a frame's own share is the difference
        // between two readings.
        const engine::RenderStats before = renderer_->Stats();
        renderer_->Render(ListOf({c.draw}));
        const engine::RenderStats after = renderer_->Stats();
        EXPECT_EQ(after.picturesDrawn - before.picturesDrawn, c.pictures) << c.what;
        EXPECT_EQ(after.blendedPixels - before.blendedPixels, c.blended) << c.what;
    }
    // A turned picture's box is the one around it.
    const engine::RenderStats before = renderer_->Stats();
    SpriteDraw turned = Box({540, 960}, {100, 100}, kWhite, "Image/test/soft");
    // Turned by 90 degrees, a square of 100 px again fits a box of 100 by 100, which makes 10000
    // pixels.
    turned.box.angle = 90.0f;
    renderer_->Render(ListOf({turned}));
    EXPECT_EQ(renderer_->Stats().blendedPixels - before.blendedPixels, 10000u);
}
