// The phone-prize draw over the board in cash mode with its light running: a
// frame's update (beside BoardBench's settled board). A draw is started again
// whenever the light stops, so every frame measured steps the light.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "bonus/PrizePanel.h"
#include "engine/scene/Node.h"

namespace {

void BM_FrameUpdateWithPrizeDrawRunning(benchmark::State& state) {
    BoardGame run(BoardGame::Mode::Cash);
    engine::Node* node = run.Board().GetNode().Find(PrizePanel::kName);
    PrizePanel* panel = node ? node->GetComponent<PrizePanel>() : nullptr;
    if (!panel) {
        state.SkipWithError("the board has no prize panel");
        return;
    }
    panel->OpenPanel();
    run.Frames(30);  // its pop is over
    long draws = 0;
    for (auto _ : state) {
        if (!panel->Drawing()) {
            panel->clickCount = 0;  // a free draw each time
            panel->StartPrizeClick();
            ++draws;
        }
        run.Frames(1);
    }
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_FrameUpdateWithPrizeDrawRunning)->Unit(benchmark::kMicrosecond);

}  // namespace
