// The withdrawal feed's marquee scrolling over the cash-mode board: whole
// frames (update, draw list, software rendering at 1080 x 1920) while it
// scrolls, beside the same frames of the settled board with nothing to tell.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchGame.h"
#include "engine/scene/Node.h"

namespace {

// A list of 500 records, so the marquee never runs out in a benchmark.
std::filesystem::path RecordsIn(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "cashout_user.csv";
    std::ofstream out(file);
    for (int line = 0; line < 500; ++line) out << "86138" << 10000000 + line << "," << 1 + line % 90 << ".5,2027-01-05\n";
    return file;
}

void WholeFrames(benchmark::State& state, bool marquee) {
    const std::filesystem::path folder = BoardGame::MakeFolder();
    BoardGame run(BoardGame::Mode::Cash, marquee ? RecordsIn(folder) : std::filesystem::path());
    engine::Node* strip = run.Board().GetNode().Find("PaoMaDeng/Strip");
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    run.game->Draw(list);
    renderer->Render(list);
    long scrolling = 0;
    for (auto _ : state) {
        if (marquee && !strip->ActiveInHierarchy()) {
            state.PauseTiming();  // the pause between two sentences is the settled board
            while (!strip->ActiveInHierarchy()) {
                run.Board().RestartIdleCount();
                run.Frames(1);
            }
            state.ResumeTiming();
        }
        scrolling += strip->ActiveInHierarchy() ? 1 : 0;
        run.Board().RestartIdleCount();  // no idle hint in either: the marquee is the only difference
        run.Frames(1);
        run.game->Draw(list);
        renderer->Render(list);
    }
    // The share of the timed frames in which the marquee showed: 1 with it, 0 without.
    state.counters["shown"] = static_cast<double>(scrolling) / static_cast<double>(state.iterations());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_WholeFrameOfTheSettledCashBoard(benchmark::State& state) { WholeFrames(state, false); }
void BM_WholeFrameWithTheMarqueeScrolling(benchmark::State& state) { WholeFrames(state, true); }
BENCHMARK(BM_WholeFrameOfTheSettledCashBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WholeFrameWithTheMarqueeScrolling)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
