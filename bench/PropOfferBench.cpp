// The prop offer with its ring draining: a frame's update, and the frame
// software-rendered at 1080 x 1920 (beside BoardBench's settled board).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "screens/PropOfferView.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"

namespace {

// The board with the hammer's offer up and its ring at a third.
PropOfferView& OpenOffer(BoardGame& run) {
    run.Board().LoadGameView(InfoOf(PropType::Hammer).offerDialog);
    run.Frames(60);
    return *Singleton<DialogHost>::Instance()->Get<PropOfferView>(PropOfferView::NameFor(PropType::Hammer));
}

void BM_FrameUpdateWithOfferRing(benchmark::State& state) {
    BoardGame run;
    PropOfferView& offer = OpenOffer(run);
    for (auto _ : state) {
        offer.masktimes = 1.0f;  // kept draining, never reaching its request
        run.game->Frame(16667);
    }
}
BENCHMARK(BM_FrameUpdateWithOfferRing);

void BM_RenderOfferOffscreen(benchmark::State& state) {
    BoardGame run;
    OpenOffer(run);
    RenderEveryIteration(state, run);
}
BENCHMARK(BM_RenderOfferOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
