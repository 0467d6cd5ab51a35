// A frame of the board screen with 100 coins in flight: five reward flights
// of 20 coins each (the main burst and the savings burst), measured while all
// of their coins are on the way to their targets.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "CoinFlights.h"

namespace {

// Every coin has left by 0.55 s and none lands before 0.71 s: nine frames with all 100 flying.
constexpr int kSettleFrames = 34;
constexpr int kFramesAllFlying = 9;

void BM_FrameWith100FlyingCoins(benchmark::State& state) {
    BoardGame run;
    CoinFlights flights(run.game->GetScene());
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            flights.Restart();
            run.Frames(kSettleFrames);
            framesLeft = kFramesAllFlying;
            state.ResumeTiming();
        }
        run.Frames(1);
        --framesLeft;
    }
    // The coins still on their way after the last measured frame.
    state.counters["coins"] = flights.Shown();
}
BENCHMARK(BM_FrameWith100FlyingCoins);

}  // namespace
