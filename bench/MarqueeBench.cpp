// The withdrawal feed's marquee over the cash-mode board: whole frames
// (update, draw list, software rendering at 1080 x 1920) while its line
// scrolls, and while its strip grows in or shrinks away, beside the same
// frames of the settled board with nothing to tell; and what it adds to a
// frame, measured in pairs: each scrolling frame drawn with the strip and,
// at once, without it, so that the machine's load falls on both alike.
#include <benchmark/benchmark.h>

#include <time.h>
#include <fstream>
#include <functional>
#include <string>

#include "BenchGame.h"
#include "engine/scene/Node.h"

namespace {

enum class Phase { None, Scrolling, Growing };

bool InPhase(const engine::Node& strip, Phase phase) {
    if (!strip.ActiveInHierarchy()) return phase == Phase::None;
    return (strip.scale.y == 1.0f) == (phase == Phase::Scrolling);
}

// Times whole frames in `phase`; the frames of other phases run untimed.
void WholeFrames(benchmark::State& state, Phase phase) {
    const std::filesystem::path folder = BoardGame::MakeFolder();
    BoardGame run(BoardGame::Mode::Cash, phase == Phase::None ? std::filesystem::path() : PayoutRecordsIn(folder));
    engine::Node& strip = *run.Board().GetNode().Find("PaoMaDeng/Strip");
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    const std::function<void()> frame = [&] {
        run.Board().RestartIdleCount();  // no idle hint in any: the marquee is the only difference
        run.Frames(1);
        run.game->Draw(list);
        renderer->Render(list);
    };
    frame();
    for (auto _ : state) {
        if (!InPhase(strip, phase)) {
            state.PauseTiming();
            while (!InPhase(strip, phase)) frame();
            state.ResumeTiming();
        }
        frame();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_WhatTheScrollingMarqueeAddsToAFrame(benchmark::State& state) {
    const std::filesystem::path folder = BoardGame::MakeFolder();
    BoardGame run(BoardGame::Mode::Cash, PayoutRecordsIn(folder));
    engine::Node& strip = *run.Board().GetNode().Find("PaoMaDeng/Strip");
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    // In the thread's CPU time, as the other figures are given: the shared machine's waits are not the frame's.
    const auto cpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const auto drawn = [&] {
        const double start = cpuMs();
        run.game->Draw(list);
        renderer->Render(list);
        return cpuMs() - start;
    };
    double with = 0, without = 0;
    bool withFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        do {
            run.Board().RestartIdleCount();
            run.Frames(1);
        } while (!InPhase(strip, Phase::Scrolling));
        state.ResumeTiming();
        // The first drawing after an update costs more than the second: the order alternates, so it falls on both.
        if (withFirst) with += drawn();
        // Off the canvas rather than hidden: showing a node again would lay its text out anew.
        const engine::Vec2 at = strip.AnchoredPosition();
        strip.SetAnchoredPosition({at.x, at.y + 10000.0f});
        without += drawn();
        strip.SetAnchoredPosition(at);
        if (!withFirst) with += drawn();
        withFirst = !withFirst;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["with_ms"] = with / frames;
    state.counters["without_ms"] = without / frames;
    state.counters["added_ms"] = (with - without) / frames;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_WhatTheScrollingMarqueeAddsToAFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WholeFrameOfTheSettledCashBoard(benchmark::State& state) { WholeFrames(state, Phase::None); }
void BM_WholeFrameWithTheMarqueeScrolling(benchmark::State& state) { WholeFrames(state, Phase::Scrolling); }
void BM_WholeFrameWithTheMarqueeGrowingOrShrinking(benchmark::State& state) { WholeFrames(state, Phase::Growing); }
BENCHMARK(BM_WholeFrameOfTheSettledCashBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WholeFrameWithTheMarqueeScrolling)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WholeFrameWithTheMarqueeGrowingOrShrinking)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
