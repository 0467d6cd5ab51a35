// The lucky turntable spinning over the board in cash mode, its wheel turned
// every frame (held at full speed): the frame's update alone, and each frame
// drawn whole in software at 1080 x 1920 (beside PropBench's settled board).
#include <benchmark/benchmark.h>

#include <limits>

#include "BenchGame.h"
#include "bonus/LuckyTurntable.h"
#include "engine/scene/Node.h"

namespace {

// Opens the turntable and starts a spin that never eases out; null when the board has none.
LuckyTurntable* Spinning(BoardGame& run) {
    LuckyTurntable* panel = LuckyTurntable::Instance;
    if (!panel) return nullptr;
    panel->OpenPanel();
    run.Frames(30);  // its pop is over
    panel->spin.minTime = std::numeric_limits<float>::max();
    panel->OnStartClick(100);
    run.Frames(60);  // at full speed
    return panel->Spinning() ? panel : nullptr;
}

void BM_FrameUpdateWithTurntableSpinning(benchmark::State& state) {
    BoardGame run(BoardGame::Mode::Cash);
    LuckyTurntable* panel = Spinning(run);
    engine::Node* wheel = panel ? panel->GetNode().Find(LuckyTurntable::kWheelPath) : nullptr;
    if (!wheel) {
        state.SkipWithError("the turntable did not spin");
        return;
    }
    const float from = wheel->rotation;
    long frames = 0;
    for (auto _ : state) {
        run.Frames(1);
        ++frames;
    }
    // Degrees a frame: the wheel turned in every one (600 degrees a second is 10).
    state.counters["degrees"] = static_cast<double>(from - wheel->rotation) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameUpdateWithTurntableSpinning)->Unit(benchmark::kMicrosecond);

void BM_RenderTurntableSpinningOffscreen(benchmark::State& state) {
    BoardGame run(BoardGame::Mode::Cash);
    if (!Spinning(run)) state.SkipWithError("the turntable did not spin");
    RenderFramesAsTheyGo(state, run, 60);  // warms the wheel's turned rasters
}
BENCHMARK(BM_RenderTurntableSpinningOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
