// The busiest screen of the game: the cash-mode board with the withdrawal
// feed's marquee telling records, the daily dividend's run crediting every
// few seconds, the bonus hub open over it (its envelope countdowns ticking,
// every entry shown), and the envelope rain at its densest on top: a frame's
// update alone, with what was running counted.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "EnvelopeRain.h"
#include "bonus/BonusHub.h"
#include "bonus/DividendClock.h"
#include "bonus/DividendRun.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "views/GameService.h"

namespace {

void BM_FrameUpdateOfTheBusiestScreen(benchmark::State& state) {
    const std::filesystem::path folder = BoardGame::MakeFolder();
    BoardGame run(BoardGame::Mode::Cash, PayoutRecordsIn(folder));
    engine::PrefStore& prefs = run.game->Prefs();
    prefs.SetFloat("ShengYuTime", 300.0f);  // a dividend run of 300 s to resume (no server day in a benchmark)
    GameService::CreditEnvelope(prefs, 500);  // the first envelope starts the dividend
    engine::Node* hubNode = run.Board().GetNode().Find("BonusHub/BonusHubPanel");
    auto* hub = hubNode ? hubNode->GetComponent<BonusHub>() : nullptr;
    if (hub) hub->OpenPanel();
    run.Frames(60);
    RedRainPanel* rain = StartRain(run);
    engine::Node* marquee = run.Board().GetNode().Find("PaoMaDeng/Strip");
    if (!hub || !rain || !marquee || !DividendClock::Instance || !DividendClock::Instance->Run()) {
        state.SkipWithError("not every feature of the busiest screen runs");
        return;
    }
    DividendRun& dividend = *DividendClock::Instance->Run();
    const int dividendFrom = dividend.SecondsLeft();
    long frames = 0, falling = 0, marqueeShown = 0;
    for (auto _ : state) {
        run.Frames(1);
        state.PauseTiming();
        ++frames;
        falling += Falling(*rain);
        marqueeShown += marquee->ActiveInHierarchy() ? 1 : 0;
        KeepRaining(run, *rain);
        state.ResumeTiming();
    }
    const auto perFrame = [frames](long n) { return static_cast<double>(n) / static_cast<double>(frames); };
    state.counters["falling"] = perFrame(falling);
    state.counters["marquee"] = perFrame(marqueeShown);  // share of the frames with the strip shown
    state.counters["dividendSeconds"] = dividendFrom - dividend.SecondsLeft();
    state.counters["hubShown"] = hubNode->ActiveInHierarchy() ? 1 : 0;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_FrameUpdateOfTheBusiestScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
