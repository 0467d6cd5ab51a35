// Speed of the board's hot paths: compaction, a whole frame, and drawing the
// board screen offscreen at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <memory>

#include "BenchGame.h"
#include "app/StarfoldGame.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "board/Compaction.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/DrawList.h"

namespace {

struct Piece {
    int column = 0;
    int row = 0;
};

// Falling plus collapse on a full board with a checkerboard of holes and two empty columns.
void BM_FallAndCollapse(benchmark::State& state) {
    std::deque<Piece> pieces(100);
    for (auto _ : state) {
        state.PauseTiming();
        Grid<Piece> grid{};
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                if ((r + c) % 3 != 0 && c != 4 && c != 5) grid[r][c] = &pieces[static_cast<std::size_t>(r * 10 + c)];
            }
        }
        int emptyLine = 0;
        state.ResumeTiming();
        auto moved = [](Piece& p, int column, int row) { p.column = column; p.row = row; };
        FallDown(grid, moved);
        CloseColumns(grid, emptyLine, moved);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_FallAndCollapse);


void BM_FrameUpdate(benchmark::State& state) {
    BoardGame run;
    for (auto _ : state) run.game->Frame(16667);
}
BENCHMARK(BM_FrameUpdate);

// The same in cash mode: the money texts, the football target and the cash buttons shown.
void BM_FrameUpdateInCashMode(benchmark::State& state) {
    BoardGame run(BoardGame::Mode::Cash);
    for (auto _ : state) run.game->Frame(16667);
}
BENCHMARK(BM_FrameUpdateInCashMode);

void BM_DrawListOfBoardScreen(benchmark::State& state) {
    BoardGame run;
    engine::DrawList list;
    for (auto _ : state) {
        run.game->Draw(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_DrawListOfBoardScreen);

void BM_RenderBoardScreenOffscreen(benchmark::State& state) {
    BoardGame run;
    RenderEveryIteration(state, run);
}
BENCHMARK(BM_RenderBoardScreenOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

