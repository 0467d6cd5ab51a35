// The envelope rain at its densest over the board in cash mode (the opening
// and the figures over, two seconds of envelopes falling, four or five in
// the air): the frame's update alone, and each frame drawn whole in software
// at 1080 x 1920 (beside PropBench's settled board). A rain that stops
// spawning is started again outside the timing, so every timed frame rains.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "EnvelopeRain.h"

namespace {

void BM_FrameUpdateWithEnvelopeRain(benchmark::State& state) {
    BoardGame run(BoardGame::Mode::Cash);
    RedRainPanel* panel = StartRain(run);
    if (!panel) {
        state.SkipWithError("no rain fell");
        return;
    }
    long frames = 0, falling = 0;
    for (auto _ : state) {
        run.Frames(1);
        state.PauseTiming();
        ++frames;
        falling += Falling(*panel);
        KeepRaining(run, *panel);
        state.ResumeTiming();
    }
    state.counters["falling"] = static_cast<double>(falling) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameUpdateWithEnvelopeRain)->Unit(benchmark::kMicrosecond);

void BM_RenderEnvelopeRainOffscreen(benchmark::State& state) {
    BoardGame run(BoardGame::Mode::Cash);
    RedRainPanel* panel = StartRain(run);
    if (!panel) {
        state.SkipWithError("no rain fell");
        return;
    }
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    for (int frame = 0; frame < 30; ++frame) {  // warms the turned envelopes' rasters
        run.Frames(1);
        run.game->Draw(list);
        renderer->Render(list);
    }
    long frames = 0, falling = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KeepRaining(run, *panel);
        run.Frames(1);
        ++frames;
        falling += Falling(*panel);
        state.ResumeTiming();
        run.game->Draw(list);
        renderer->Render(list);
    }
    state.counters["falling"] = static_cast<double>(falling) / static_cast<double>(frames);
}
BENCHMARK(BM_RenderEnvelopeRainOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
