// The game-over dialog with its light turning: each frame advanced and
// software-rendered at 1080 x 1920 (beside BoardBench's settled board), and
// the same through a window's renderer, which presents only the frames that
// show and redraws only what changed.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include "BenchGame.h"
#include "engine/platform/Window.h"

namespace {

constexpr int kGameOverDialog = 5;

void BM_RenderGameOverTurningOffscreen(benchmark::State& state) {
    BoardGame run;
    run.Board().LoadGameView(kGameOverDialog);
    run.Frames(60);  // its pop is over
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    for (auto _ : state) {
        run.Frames(1);
        run.game->Draw(list);
        renderer->Render(list);
    }
}
BENCHMARK(BM_RenderGameOverTurningOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A game frame (1/60 s) of the dialog as the window app runs it, the crown wobbling on the bar under the dim,
// in a window of the size Xvfb's 1080 x 1920 screen gives: its time times 60 is the share of a core it takes.
void BM_GameOverTurningInAWindow(benchmark::State& state) {
    BoardGame run;
    run.Board().LoadGameView(kGameOverDialog);
    run.Board().SetBarReward(true);
    run.Frames(60);
    // A window without a display; a plain framebuffer, as SDL's software renderer has under X.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    engine::SdlSystem sdl{{.video = true}};
    auto window = engine::Window::Create("Starfold bench");
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    SDL_SetWindowSize(window->Native(), 918, 1632);
    window->PollEvents();
    auto renderer = engine::SdlRenderer::CreateForWindow(*window, run.game->GetServices().Assets(),
                                                         engine::RendererChoice::Software);
    engine::DrawList list;
    std::size_t presented = renderer->Stats().presented;
    for (auto _ : state) {
        run.Frames(1);
        run.game->Draw(list);
        renderer->Render(list);
    }
    state.counters["presented"] = benchmark::Counter(
        static_cast<double>(renderer->Stats().presented - presented) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GameOverTurningInAWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
