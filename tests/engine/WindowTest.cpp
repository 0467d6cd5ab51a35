// The window layer on SDL's offscreen video driver: events are pushed into
// SDL's queue as a mouse or a touch screen would.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>

#include "ResidentMemory.h"
#include "../TestAssets.h"
#include "engine/platform/SdlSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/FontLocator.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::InputEvent;

// Gives each test its own window. Members are destroyed in reverse order, so sdl_ has to stay
// declared ahead of window_ for the window to go first.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = engine::Window::Create("Starfold test");
        // A skip in SetUp also keeps the test body from running, so the tests use window_ without
        // checking it.
        if (!window_) GTEST_SKIP() << "no video driver";
        // The 1080 x 1920 canvas is fitted by height at 1000 / 1920, which makes it 562.5 wide and
        // leaves a bar of 218.75 on either side.
        SDL_SetWindowSize(window_->Native(), 1000, 1000);  // canvas from x = 218.75 to 781.25
        // Takes out what opening and resizing have queued, since the tests compare the whole list
        // of events.
        window_->PollEvents();
    }

    engine::SdlSystem sdl_{{.video = true}};
    std::unique_ptr<engine::Window> window_;
};

// Positions are window pixels. SDL marks the mouse events it makes from touches with
// SDL_TOUCH_MOUSEID in "which".
void PushMouse(Uint32 type, int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Touch positions are fractions of the window, not pixels: 0.25 is pixel 250 here.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// Eight events go in and six come out. Pixel (500, 250) becomes ((500 - 218.75) x 1.92, 250 x
// 1.92) = (540, 480). The move to 0.9 would land at x = 1308 and is held at the canvas edge, 1080:
// a touch that began on the canvas goes on in the bar, while one that begins in the bar is
// dropped.
TEST_F(WindowTest, MouseAndTouchArriveInCanvasCoordinatesOnce) {
    ASSERT_EQ(window_->Size(), (engine::Vec2{1000, 1000}));
    PushMouse(SDL_MOUSEBUTTONDOWN, 500, 500, 0);
    PushMouse(SDL_MOUSEBUTTONUP, 500, 500, 0);
    PushMouse(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch below
    PushFinger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 42, 0.1f, 0.5f);  // in the left bar: dropped
    PushFinger(SDL_FINGERMOTION, 9001, 0.9f, 0.25f);
    PushFinger(SDL_FINGERUP, 9001, 0.9f, 0.25f);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    struct Expected { InputEvent::Type type; float x; float y; int pointer; };
    // The mouse is pointer 0; finger 9001 gets the small id 1 in place of SDL's own.
    const Expected expected[] = {
        {InputEvent::PointerDown, 540, 960, 0}, {InputEvent::PointerUp, 540, 960, 0},
        {InputEvent::PointerDown, 540, 480, 1}, {InputEvent::PointerMove, 1080, 480, 1},
        {InputEvent::PointerUp, 1080, 480, 1},  {InputEvent::Quit, 0, 0, 0},
    };
    std::vector<InputEvent> events = window_->PollEvents();
    // Must hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].pointerId, expected[i].pointer) << i;
        EXPECT_NEAR(events[i].canvasPos.x, expected[i].x, 0.5f) << i;
        EXPECT_NEAR(events[i].canvasPos.y, expected[i].y, 0.5f) << i;
    }
}

void PushKey(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

TEST_F(WindowTest, EscapeTheBackKeysAndTheMouseBackButtonAreTheBackKeyOnceEach) {
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_ESCAPE, true);  // held: no second back
    PushKey(SDLK_AC_BACK);
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_BACKSPACE, true);  // held: a field deletes on
    SDL_Event button{};
    button.button.button = SDL_BUTTON_X1;
    // Only the press counts as back; the release adds no event.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        button.type = type;
        SDL_PushEvent(&button);
    }
    button.button.button = SDL_BUTTON_RIGHT;
    // The loop left the type at button up. Setting it back makes this a real press, so it is the
    // right button that is ignored and not a release.
    button.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&button);
    // Five of the eight pushed events remain, in the order pushed. The final true marks the
    // repeated Backspace; a repeated Escape gives nothing at all.
    const std::vector<InputEvent> expected = {
        {InputEvent::Back, {}, 0},      {InputEvent::Back, {}, 0},
        {InputEvent::Backspace, {}, 0}, {InputEvent::Backspace, {}, 0, {}, true},
        {InputEvent::Back, {}, 0},
    };
    EXPECT_EQ(window_->PollEvents(), expected);
}

// Fingers 5 and 6 take ids 1 and 2. Lifting 5 frees 1, so finger 7 gets 1 again and not 3, even
// though all four events are read in one poll.
TEST_F(WindowTest, AFingerIdIsFreedOnRelease) {
    PushFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 6, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    std::vector<InputEvent> events = window_->PollEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointerId, 1);
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[3].pointerId, 1);
}

TEST_F(WindowTest, ScreenshotsOfAWindowAreTheCanvasAtFullSize) {
    // Software, on a plain framebuffer, keeps the test away from the EGL driver
    // (and its leaks at exit) that the offscreen video driver would load.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // SDL looks at these hints when it sets up the renderer or window surface, so they must be set
    // before CreateForWindow.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto renderer = engine::SdlRenderer::CreateForWindow(*window_, engine::AssetStore(std::filesystem::temp_directory_path()));
    ASSERT_TRUE(renderer);
    engine::DrawList list;
    list.clear = {0, 0, 255, 255};
    engine::SpriteDraw box;
    box.box = {{100, 100}, {200, 200}, 0.0f};
    box.color = {255, 0, 0, 255};
    list.commands.push_back(box);
    renderer->Render(list);
    renderer->Render(list);  // unchanged: not drawn again, still what a screenshot shows
    TempDir temp;
    std::string path = (temp.Path() / "shot.png").string();
    ASSERT_TRUE(renderer->SavePng(path));
    // The deleter frees the surface also when an assertion below leaves the test early.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(loaded);
    // The loaded format depends on the PNG. Converting to ARGB8888 makes every pixel one Uint32 of
    // known layout, which the pixel lookup needs.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    ASSERT_TRUE(shot);
    // The full canvas size, although the window shows it only 562.5 x 1000.
    EXPECT_EQ(shot->w, 1080);
    EXPECT_EQ(shot->h, 1920);
    // The pitch is a row's length in bytes, possibly with padding, so it is divided by 4 to step
    // in pixels. The mask drops alpha.
    auto pixel = [&](int x, int y) { return static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(100, 100), 0xFF0000u);
    EXPECT_EQ(pixel(500, 1000), 0x0000FFu);
}

// A dialog's panel that keeps moving by a pixel is drawn from a raster of
// another size; what is under it still counts as hidden, so a slow pulse
// there presents nothing.
TEST_F(WindowTest, WhatAPanelMovingByAPixelCoversPresentsNothing) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    TempDir assets;
    // The opaque fill reaches every edge, so nothing under the panel shows through. The sprite is
    // named below without the .svg ending.
    assets.Write("Image/test/panel.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                 "<rect width='100' height='100' fill='#3040a0'/></svg>");
    auto renderer = engine::SdlRenderer::CreateForWindow(*window_, engine::AssetStore(assets.Path()),
                                                         engine::RendererChoice::Software);
    ASSERT_TRUE(renderer);
    std::size_t presentedBefore = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The first ten frames may present while both panel sizes are met for the first time. The
        // count is taken before frame 10 is rendered, so frames 10 to 59 must add nothing.
        if (frame == 10) presentedBefore = renderer->Stats().presented;
        engine::DrawList list;
        engine::SpriteDraw under;
        // Grows from 100 to 129.5 wide, far inside the panel, so it changes in every frame but
        // stays covered.
        under.box = {{540, 960}, {100.0f + 0.5f * static_cast<float>(frame), 100}, 0.0f};  // grows slowly
        under.color = {255, 255, 0, 255};
        engine::SpriteDraw panel;
        panel.sprite = "Image/test/panel";
        // 600 wide in even frames and 602 in odd ones.
        panel.box = {{540, 960}, {600.0f + static_cast<float>(frame % 2) * 2.0f, 800}, 0.0f};
        panel.color = {255, 255, 255, 255};
        list.commands = {under, panel};
        renderer->Render(list);
    }
    EXPECT_EQ(renderer->Stats().presented, presentedBefore);
}

// A font file stays mapped once a text needed it, but at rest the pages its
// fonts read go back: a dialog's Japanese line costs the CJK collection's pages
// only while it is shown, and the glyphs of texts no longer drawn leave too.
TEST_F(WindowTest, FontFilesGiveBackTheirPagesAtRest) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    TempDir assets;
    auto renderer = engine::SdlRenderer::CreateForWindow(*window_, engine::AssetStore(assets.Path()),
                                                         engine::RendererChoice::Software);
    ASSERT_TRUE(renderer);
    // Each call is a whole frame, so a text left out of the list is no longer drawn. The first
    // line sits at y = 920 and the next ones 120 lower each.
    auto draw = [&](std::initializer_list<const char*> texts) {
        engine::DrawList list;
        float y = 800;
        for (const char* text : texts) {
            engine::TextDraw line;
            line.runs = {{text, {255, 255, 255, 255}, 48}};
            line.box = {{540, y += 120}, {1000, 100}, 0.0f};
            list.commands.push_back(line);
        }
        renderer->Render(list);
    };
    engine::FontLocator fonts;
    // The machine must have a sans font for Latin and one for Japanese. The paths are kept to ask
    // later how much of each file is in memory.
    const std::filesystem::path latinFile = fonts.Find("sans", engine::Script::Latin)->file;
    const std::filesystem::path cjkFile = fonts.Find("sans", engine::Script::Japanese)->file;
    draw({"Balance"});
    const std::size_t latin = renderer->Stats().fontFileBytes;
    // Without this, the later comparison with the same figure could pass on zero.
    ASSERT_GT(latin, 0u);
    draw({"Balance", "残高"});
    EXPECT_GT(renderer->Stats().fontFileBytes, latin + (1u << 20)) << "the CJK collection is read";
    EXPECT_GT(resident::KbOf(cjkFile), 256u);
    // This frame has to come before the release: until it is drawn, the Japanese line is still in
    // use.
    draw({"Balance"});
    renderer->ReleaseUnused();
    // Two measures are compared: an unchanged byte count shows the Latin font still open, while
    // zero resident KB shows that its pages were given back.
    EXPECT_EQ(renderer->Stats().fontFileBytes, latin) << "the CJK font is closed";
    EXPECT_EQ(resident::KbOf(cjkFile), 0u);
    EXPECT_EQ(resident::KbOf(latinFile), 0u) << "the open Latin font's pages go back too";
    // "Total" has not been drawn before, so its glyphs have to come from the font file.
    draw({"Balance", "Total", "残高"});
    EXPECT_GT(resident::KbOf(latinFile), 0u) << "a new text reads what it needs again";
    EXPECT_GT(resident::KbOf(cjkFile), 256u);
}

}  // namespace
