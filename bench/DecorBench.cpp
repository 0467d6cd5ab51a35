// The decorative effects on the board: the level-passed banner shown, its text waving with a gradient (a mesh
// each frame), against the settled board without it. A frame's update, and each frame drawn and rendered in
// software at 1080 x 1920 (the banner's fade-in done, so its whole text is drawn).
#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace {

void ShowBanner(BoardGame& run, bool shown) {
    if (!shown) return;
    run.Board().GetNode().Find("WMGG")->SetActive(true);
    run.Frames(1);
}

void UpdateFrames(benchmark::State& state, bool banner) {
    BoardGame run;
    ShowBanner(run, banner);
    for (auto _ : state) run.game->Frame(16667);
}

void RenderFrames(benchmark::State& state, bool banner) {
    BoardGame run;
    ShowBanner(run, banner);
    RenderFramesAsTheyGo(state, run, 30);
}

void BM_FrameUpdateOfTheBoard(benchmark::State& state) { UpdateFrames(state, false); }
void BM_FrameUpdateWithTheWavingBanner(benchmark::State& state) { UpdateFrames(state, true); }
void BM_RenderTheBoard(benchmark::State& state) { RenderFrames(state, false); }
void BM_RenderWithTheWavingBanner(benchmark::State& state) { RenderFrames(state, true); }

BENCHMARK(BM_FrameUpdateOfTheBoard);
BENCHMARK(BM_FrameUpdateWithTheWavingBanner);
BENCHMARK(BM_RenderTheBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderWithTheWavingBanner)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
