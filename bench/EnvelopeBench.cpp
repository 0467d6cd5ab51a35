// A frame's update with an envelope dialog up (its close button counting
// down) and with the yuan withdrawal screen up, in cash mode.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "screens/GiveHBDoubleView.h"
#include "screens/GiveHBPanel.h"
#include "screens/WithdrawalPanel.h"

namespace {

template <int Index>
void BM_FrameUpdateWithDialog(benchmark::State& state) {
    BoardGame run(BoardGame::Mode::Cash);
    run.Board().LoadGameView(Index);
    run.Frames(30);  // popped in, the countdown at 2
    for (auto _ : state) run.game->Frame(16667);
}
BENCHMARK(BM_FrameUpdateWithDialog<GiveHBDoubleView::kIndex>)->Name("BM_FrameUpdateWithEnvelopeAgain");
BENCHMARK(BM_FrameUpdateWithDialog<GiveHBPanel::kIndex>)->Name("BM_FrameUpdateWithEnvelope");
BENCHMARK(BM_FrameUpdateWithDialog<WithdrawalPanel::kIndex>)->Name("BM_FrameUpdateWithYuanWithdrawal");

}  // namespace
