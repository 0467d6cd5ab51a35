// The game-over dialog with its light turning: each frame advanced and
// software-rendered at 1080 x 1920 (beside BoardBench's settled board).
#include <benchmark/benchmark.h>

#include "BenchGame.h"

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

}  // namespace
