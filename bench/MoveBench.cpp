// Speed of the move and the level: the group search on a full board, the
// no-move test on a board without moves, one whole move with its timed
// sequences, and a level played to its end, all on the virtual clock.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchGame.h"
#include "app/StarfoldGame.h"
#include "engine/audio/SoundPlayer.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"

namespace {


void BM_GroupSearchFullBoard(benchmark::State& state) {
    BoardGame run;
    run.Fill("00");  // one group of 100: the longest search
    for (auto _ : state) benchmark::DoNotOptimize(run.Board().GroupAt(0, 0).size());
}
BENCHMARK(BM_GroupSearchFullBoard);

void BM_NoMoveTestWithoutMoves(benchmark::State& state) {
    BoardGame run;
    run.Fill("01");  // a checkerboard: every cell is searched and none has a partner
    for (auto _ : state) benchmark::DoNotOptimize(run.Board().CheckGameOver());
}
BENCHMARK(BM_NoMoveTestWithoutMoves);

// The board of the move: the pair of 0 at the bottom left, one colour per
// column above it, singles elsewhere. After the move only the four cells at
// the ends of the two fallen columns differ, so the set-up replaces just those:
// replacing all hundred pieces would leave the allocator tidying their memory
// in the timed move.
std::array<std::string, 10> MoveBoard() {
    std::array<std::string, 10> rows;
    for (std::size_t r = 0; r < 9; ++r) {
        rows[r] = r % 2 ? "1212121212" : "2121212121";
        rows[r][0] = '1';
        rows[r][1] = '2';
    }
    rows[9] = "0021212121";
    return rows;
}

// A press on the pair and every frame until the board is open again and the
// last score landed, minus the cost of the same frames without a move. In
// cash mode the move's two footballs also fly to their target.
void WholeMoveOfAPair(benchmark::State& state, BoardGame::Mode mode) {
    BoardGame run(mode);
    const int settleFrames = 36;  // 2 x 0.03 + 0.45 s, and the last score 0.53 s after the press
    const auto rows = MoveBoard();
    for (auto _ : state) {
        state.PauseTiming();
        run.Board().ReplacePieces(rows, true);
        run.Frames(1);
        state.ResumeTiming();
        run.Board().OnClickStar(*run.Board().Pieces()[9][0]);
        run.Frames(settleFrames);
    }
    state.counters["frames"] = settleFrames;
}
void BM_WholeMoveOfAPair(benchmark::State& state) { WholeMoveOfAPair(state, BoardGame::Mode::Plain); }
BENCHMARK(BM_WholeMoveOfAPair)->Unit(benchmark::kMicrosecond);
void BM_WholeMoveOfAPairInCashMode(benchmark::State& state) { WholeMoveOfAPair(state, BoardGame::Mode::Cash); }
BENCHMARK(BM_WholeMoveOfAPairInCashMode)->Unit(benchmark::kMicrosecond);

// The same board and frames without a move. The idle hint never comes up, as
// it does not between moves.
void IdleFramesOfAMove(benchmark::State& state, BoardGame::Mode mode) {
    BoardGame run(mode);
    run.Board().ReplacePieces(MoveBoard());
    for (auto _ : state) {
        state.PauseTiming();  // as the move does, so that the timer's own cost cancels out
        run.Board().RestartIdleCount();
        state.ResumeTiming();
        run.Frames(36);
    }
}
void BM_IdleFramesOfAMove(benchmark::State& state) { IdleFramesOfAMove(state, BoardGame::Mode::Plain); }
BENCHMARK(BM_IdleFramesOfAMove)->Unit(benchmark::kMicrosecond);
void BM_IdleFramesOfAMoveInCashMode(benchmark::State& state) { IdleFramesOfAMove(state, BoardGame::Mode::Cash); }
BENCHMARK(BM_IdleFramesOfAMoveInCashMode)->Unit(benchmark::kMicrosecond);

// The first level from its build to its decision: the largest group pressed until none is left.
void BM_WholeLevelToItsEnd(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<BoardGame>();
        state.ResumeTiming();
        int moves = 0;
        while (!run->Board().GameIsOver() && moves < 100) {
            Star* best = nullptr;
            std::size_t size = 1;
            for (auto& row : run->Board().Pieces()) {
                for (Star* p : row) {
                    if (!p) continue;
                    std::size_t n = run->Board().GroupAt(p->m_x, p->m_y).size();
                    if (n > size) { size = n; best = p; }
                }
            }
            if (!best) break;
            run->Board().OnClickStar(*best);
            ++moves;
            while (!run->Board().isCanClick() && !run->Board().GameIsOver()) run->Frames(1);
        }
        run->Frames(60 * 6);  // blink, clearing, bonus and decision
        state.counters["moves"] = moves;
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeLevelToItsEnd)->Unit(benchmark::kMillisecond);

}  // namespace
