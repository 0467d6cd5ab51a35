// Cash mode's overlay with its announcement scrolling and the football
// target's panel open: a frame's update (beside BoardBench's settled board).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "board/StarGameMainNewView.h"
#include "engine/scene/Node.h"

namespace {

void BM_FrameUpdateWithOverlayAnnouncement(benchmark::State& state) {
    BoardGame run(BoardGame::Mode::Cash);
    StarGameMainNewView& overlay = *StarGameMainNewView::instance;
    overlay.UpdateBalance("$0.77@$1@0.23");
    overlay.GetAnnouncements(std::string(400, 'x'));  // it scrolls, closes and runs again as the frames go
    run.Board().GetNode().Find("FakePart/FakePanel")->SetActive(true);
    run.Frames(60);
    for (auto _ : state) run.game->Frame(16667);
}
BENCHMARK(BM_FrameUpdateWithOverlayAnnouncement);

}  // namespace
