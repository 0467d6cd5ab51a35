// The game's frames through a real window renderer (SDL's software renderer on
// the offscreen video driver): which frames are presented, and what they show.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <memory>
#include <vector>

#include "../board/BoardScript.h"
#include "DriverFixture.h"
#include "app/StarfoldGame.h"
#include "engine/Services.h"
#include "engine/platform/SdlSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"

namespace {

class WindowFrames : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = engine::Window::Create("Starfold frames");
        if (!window_) GTEST_SKIP() << "no video driver";
        SDL_SetWindowSize(window_->Native(), 540, 960);
        window_->PollEvents();
        // A plain framebuffer keeps the test away from the EGL driver the offscreen video driver would load.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = engine::SdlRenderer::CreateForWindow(*window_, run_.driver.Game().GetServices().Assets(),
                                                         engine::RendererChoice::Software);
        ASSERT_TRUE(renderer_);
    }

    // Runs and draws one frame as the window app does; true when it changed what the list holds.
    bool Frame() {
        StarfoldGame& game = run_.driver.Game();
        std::size_t scenes = game.SceneLoads();
        run_.Run("frames 1\n");
        if (game.SceneLoads() != scenes) renderer_->KeepShowingUntilCovered();
        engine::DrawList list;
        game.Draw(list);
        renderer_->Render(list);
        bool changed = list != last_;
        last_ = std::move(list);
        return changed;
    }

    std::size_t Presented() const { return renderer_->Stats().presented; }

    // The mean brightness (0 to 255) of the window's pixels.
    double Brightness() const {
        SDL_Surface* surface = SDL_GetWindowSurface(window_->Native());
        double sum = 0;
        int count = 0;
        for (int y = 0; y < surface->h; y += 8) {
            const auto* row = reinterpret_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; x += 8) {
                Uint8 r = 0, g = 0, b = 0;
                SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
                sum += (r + g + b) / 3.0;
                ++count;
            }
        }
        return sum / count;
    }

    // The window's pixels.
    std::vector<Uint32> Pixels() const {
        SDL_Surface* surface = SDL_GetWindowSurface(window_->Native());
        std::vector<Uint32> pixels;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            pixels.insert(pixels.end(), row, row + surface->w);
        }
        return pixels;
    }

    std::string Gear() { return "GameRoot/Canvas/" + run_.One("state\n")["view"].get<std::string>() + "/SettingBtn"; }

    engine::SdlSystem sdl_{{.video = true}};
    std::unique_ptr<engine::Window> window_;
    DriverRun run_{1, [](Options& o) { o.splash = true; }};
    std::unique_ptr<engine::SdlRenderer> renderer_;
    engine::DrawList last_;
};

TEST_F(WindowFrames, NoFrameBetweenTheSplashAndTheBoardIsDarkerThanEither) {
    double splash = 0;
    for (int i = 0; run_.driver.Game().SceneName() != "Game_English"; ++i) {
        ASSERT_LT(i, 600) << "the splash hands over within ten seconds";
        splash = Brightness();
        Frame();
    }
    double darkest = Brightness();  // the frame the board's scene loaded in
    std::size_t presentedAtSwitch = Presented();
    for (int i = 0; i < 90; ++i) {
        std::size_t before = Presented();
        Frame();
        if (Presented() != before) darkest = std::min(darkest, Brightness());
    }
    double board = Brightness();
    EXPECT_GT(Presented(), presentedAtSwitch) << "the board was drawn";
    EXPECT_GT(darkest, 0.8 * std::min(splash, board)) << "splash " << splash << ", board " << board;
}

TEST_F(WindowFrames, APulseUnderTheSettingsDialogPresentsNothingAndOnTheBoardAFewFrames) {
    run_.Run("wait 4\n");  // the splash, then a settled board
    run_.Run("click " + Gear() + "\nwait 7\n");  // long enough for the idle hint under the dialog
    // The host's pictures (the avatar, the logos) decode on a worker: one arriving while the frames are
    // counted would be a present of its own.
    ASSERT_TRUE(FramesUntilAnswered(run_));
    Frame();
    Frame();  // the first frame drawn made the panel's picture, which tells what it covers
    std::size_t presented = Presented();
    int changed = 0;
    for (int i = 0; i < 60; ++i) changed += Frame() ? 1 : 0;
    EXPECT_GT(changed, 50) << "the hint pulses under the dialog";
    EXPECT_EQ(Presented(), presented) << "but the panel covers it";

    run_.Run("click GameRoot/Canvas/StarSettingView/Main/Close\nwait 1\n");
    ASSERT_TRUE(FramesUntilAnswered(run_));
    Frame();
    presented = Presented();
    changed = 0;
    for (int i = 0; i < 60; ++i) changed += Frame() ? 1 : 0;
    EXPECT_GT(changed, 50);
    EXPECT_GT(Presented() - presented, 5u) << "the pulse is shown";
    EXPECT_LT(Presented() - presented, 30u) << "at the few frames a second it needs";
}

TEST_F(WindowFrames, TheGameOverLightTurnsAtTheFewFramesASlowTurnNeeds) {
    run_.Run("wait 4\n");
    // A level lost with its last pair: the board is empty behind the dialog, as after any loss.
    StarGameMainView::Instance->Context()->level = 10;
    StarGameMainView::Instance->SetTargetScore(1000000.0f);
    run_.Run(BoardLine({"00........"}) + "tap 0 9\nwait 4\n");
    ASSERT_EQ(run_.One("state\n")["dialog"], "GameOverView");
    for (bool crownWobbles : {false, true}) {
        SCOPED_TRACE(crownWobbles ? "the bar's crown wobbling under the light" : "only the light moving");
        if (crownWobbles) StarGameMainView::Instance->SetBarReward(true);
        else StarGameMainView::Instance->ResetShowStar();
        for (int i = 0; i < 30; ++i) Frame();
        std::size_t presented = Presented();
        int changed = 0;
        int large = 0;  // frames that drew a fifth of the canvas or more: the light again
        for (int i = 0; i < 120; ++i) {
            std::size_t before = Presented();
            changed += Frame() ? 1 : 0;
            if (Presented() != before && renderer_->Stats().lastDrawnShare >= 0.2f) ++large;
        }
        EXPECT_EQ(changed, 120) << "the light turns at every frame";
        // 72 degrees in two seconds: about 24 drawings of the light, not the 60 a degree's threshold would take.
        EXPECT_GE(large, 20) << "the turn is shown";
        EXPECT_LE(large, 30) << "at about 12 frames a second";
        if (crownWobbles) EXPECT_GT(Presented() - presented, 40u) << "the crown's own small frames";
        else EXPECT_LE(Presented() - presented, 30u);
    }
}

TEST_F(WindowFrames, AtRestTheCachesGiveBackWhatAClosedDialogHeld) {
    run_.Run("wait 4\n");
    for (int i = 0; i < 5; ++i) Frame();
    renderer_->ReleaseUnused();
    const engine::RenderStats board = renderer_->Stats();
    run_.Run("click " + Gear() + "\n");
    for (int i = 0; i < 40; ++i) Frame();
    const engine::RenderStats open = renderer_->Stats();
    EXPECT_GT(open.spriteBytes, board.spriteBytes + (1u << 20)) << "the settings panel's pictures";
    run_.Run("click GameRoot/Canvas/StarSettingView/Main/Close\n");
    for (int i = 0; i < 40; ++i) Frame();
    renderer_->ReleaseUnused();
    const engine::RenderStats closed = renderer_->Stats();
    // The board may have a hint's picture more by now.
    EXPECT_LE(closed.spriteBytes, board.spriteBytes + (256u << 10));
    EXPECT_LE(closed.textBytes, board.textBytes + (64u << 10));
    EXPECT_LE(closed.fonts, board.fonts);
    EXPECT_LT(closed.spriteTextures + closed.textTextures, open.spriteTextures + open.textTextures);
}

// A frame redrawn in parts leaves on screen what the frame drawn whole does: a
// move's burst at the bottom of the board with the score ticking at its top,
// two areas apart; the game-over dialog's turning light with the crown that
// wobbles on the bar under the dim (within the light's box, so one area).
TEST_F(WindowFrames, AFrameRedrawnInAreasEqualsTheFrameDrawnWhole) {
    struct Case {
        const char* what;
        std::function<void()> start;
        std::size_t areas;  // in some frame at least
    };
    const Case cases[] = {
        {"a move", [&] { run_.Run(BoardLine({"33........", "1212121212", "2121212121", "0021212121"}) + "tap 0 9\n"); },
         2},
        {"the game-over dialog",
         [&] {
             StarGameMainView::Instance->Context()->level = 10;
             StarGameMainView::Instance->SetTargetScore(1000000.0f);
             run_.Run(BoardLine({"00........"}) + "tap 0 9\nwait 4\n");
             ASSERT_EQ(run_.One("state\n")["dialog"], "GameOverView");
             // Only the light moves: a picture being resized is drawn from a raster its motion chose, which a
             // whole frame drawn out of turn would not.
             StarGameMainView::Instance->ResetShowStar();
             for (int i = 0; i < 20; ++i) Frame();
             renderer_->ReleaseUnused();  // the dialog's pop, drawn in motion, drawn again at rest
         },
         1},
    };
    run_.Run("wait 4\n");
    for (const Case& c : cases) {
        c.start();
        int compared = 0;
        std::size_t mostAreas = 0;
        for (int i = 0; i < 90 && compared < 4; ++i) {
            std::size_t presented = Presented();
            Frame();
            std::size_t areas = renderer_->Stats().lastAreas;
            if (Presented() == presented || areas < c.areas) continue;
            mostAreas = std::max(mostAreas, areas);
            const std::vector<Uint32> inAreas = Pixels();
            renderer_->ReleaseUnused();  // draws the frame on screen again, whole
            const std::vector<Uint32> whole = Pixels();
            ASSERT_EQ(inAreas.size(), whole.size());
            int worst = 0;
            std::size_t differing = 0;
            for (std::size_t p = 0; p < whole.size(); ++p) {
                int most = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    most = std::max(most, std::abs(static_cast<int>((inAreas[p] >> shift) & 0xFF) -
                                                   static_cast<int>((whole[p] >> shift) & 0xFF)));
                }
                worst = std::max(worst, most);
                differing += most > 0 ? 1 : 0;
            }
            EXPECT_LE(worst, 2) << c.what << ", frame " << i << " in " << areas << " areas: " << differing
                                << " pixels differ";
            ++compared;
        }
        EXPECT_GE(mostAreas, c.areas) << c.what;
        run_.Run("wait 3\n");
    }
}

// A dialog pops in the first time from pictures of other sizes, stretched; a
// frame drawn in areas then, or after the pop (a switch flipped in the
// dialog), leaves on screen what the frame drawn whole does, pixel for pixel:
// no step where an area's edge cuts a picture drawn in motion.
TEST_F(WindowFrames, ADialogsPopAndTheFramesAfterItRedrawnInAreasEqualTheFramesDrawnWhole) {
    run_.Run("wait 4\n");
    for (int i = 0; i < 5; ++i) Frame();
    struct Step {
        const char* what;
        std::string line;
    };
    const Step steps[] = {
        {"the pop", "click " + Gear() + "\n"},
        {"a switch flipped after it", "click GameRoot/Canvas/StarSettingView/Main/Music/Switch\n"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        run_.Run(step.line);
        int compared = 0;
        for (int i = 0; i < 60; ++i) {
            std::size_t presented = Presented();
            Frame();
            if (Presented() == presented || renderer_->Stats().lastAreas == 0) continue;
            const std::vector<Uint32> inAreas = Pixels();
            renderer_->ReleaseUnused();  // the frame on screen drawn again whole, as it was drawn
            const std::vector<Uint32> whole = Pixels();
            ASSERT_EQ(inAreas.size(), whole.size());
            std::size_t differing = 0;
            for (std::size_t p = 0; p < whole.size(); ++p) differing += (inAreas[p] & 0xFFFFFF) != (whole[p] & 0xFFFFFF);
            EXPECT_EQ(differing, 0u) << "frame " << i << " in " << renderer_->Stats().lastAreas << " areas";
            ++compared;
        }
        EXPECT_GE(compared, 1) << "frames drawn in areas";
    }
}

TEST_F(WindowFrames, AMoveAfterAPauseFindsMostOfItsPicturesWhenTheRestKeptWhatItUsedLately) {
    // Two groups of six alike, far apart: the second move draws much of what the first drew.
    const std::string board = BoardLine({"0001212121", "0001212121", "1212121212", "2121212121", "1212121212",
                                         "2121212121", "1212121212", "2121212121", "1210001212", "2120002121"});
    std::size_t made[2] = {};  // by the second move: the recent pictures kept, all but the screen's forgotten
    for (bool keepRecent : {true, false}) {
        run_.Run("wait 4\n" + board + "frames 2\n");
        for (int i = 0; i < 5; ++i) Frame();
        const engine::CacheMoment beforeTheMove = renderer_->CacheUses();
        run_.Run("tap 0 0\n");
        for (int i = 0; i < 90; ++i) Frame();
        if (keepRecent) {
            renderer_->ReleaseUnusedSince(beforeTheMove);  // as the window does at rest: the move was lately
        } else {
            renderer_->ReleaseUnused();
        }
        const std::size_t before = renderer_->Stats().rasterisations;
        run_.Run("tap 3 8\n");
        for (int i = 0; i < 90; ++i) Frame();
        made[keepRecent ? 0 : 1] = renderer_->Stats().rasterisations - before;
    }
    // Forgotten, the bursts, the praise and the score's pictures are all made again in the move's first frames.
    EXPECT_LT(made[0] * 2, made[1]) << made[0] << " pictures made after a rest that kept them, " << made[1]
                                    << " after one that did not";
}

}  // namespace
