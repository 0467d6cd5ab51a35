// The board with every prop effect running at once: the shuffle's hundred
// moving pieces, the bomb's pops and bursts, the hammer's aim and hit, the
// colour chooser and a cooldown counting, and with them, optionally, five
// reward flights of 20 coins; its frame update and its software rendering
// beside those of the settled board, each with what it drew: the coins shown,
// the pictures and the blended pixels of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <time.h>

#include "BenchGame.h"
#include "CoinFlights.h"
#include "board/PropCooldown.h"
#include "board/Star.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/platform/SdlSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "host/T.h"

namespace {

// Starts every prop on a fresh two-colour board; the effects then run for about a second.
void StartEveryProp(BoardGame& run) {
    StarGameMainView& board = run.Board();
    run.Fill("01");
    T::exchangeStar = T::zdstar = T::deleteStar = T::changeColor = 1000;
    auto open = [&board] { board.OpenEveryProp(); };
    open();
    board.ExchangeStar();
    open();
    board.ZDStarBtnVoid();
    open();
    board.DeleteStarBtn();
    if (auto* aimed = board.HammerAim().Get()) {
        Star& piece = *aimed->GetComponent<Star>();
        board.OnClickChuiZi(piece);
    }
    open();
    board.ChangeColor();
    if (PropCooldown* cooldown = PropCooldown::Of(PropType::Hammer)) cooldown->StartTime(600);
}

struct PropGame : BoardGame {
    explicit PropGame(bool coins = false) {
        engine::PrefStore& prefs = game->Prefs();
        for (PropType type : kAllProps) prefs.SetInt(InfoOf(type).firstUseKey, 1);
        if (coins) flights.emplace(game->GetScene());
    }
    static constexpr int kCycle = 30;  // frames between restarts
    // Restarts the effects (and the coin flights) before they have run out.
    // A flight shows its coins over its first 14 frames: those frames run
    // untimed, so that every timed frame has all 100 coins on screen.
    void Step(benchmark::State& state) {
        const bool restart = ++steps % kCycle == 1;
        if (!restart && allShown) return;
        state.PauseTiming();
        if (restart) Restart();
        // Bounded: a flight that could not be made (logged) shows none.
        for (int frame = 0; frame < kCycle && flights && flights->Shown() < CoinFlights::kCoins; ++frame) {
            Frames(1);
            ++steps;
        }
        allShown = true;
        state.ResumeTiming();
    }
    void Restart() {
        StartEveryProp(*this);
        if (flights) flights->Restart();
        allShown = !flights;
    }
    int CoinsShown() const { return flights ? flights->Shown() : 0; }
    long steps = 0;
    bool allShown = true;
    std::optional<CoinFlights> flights;
};

void FrameUpdates(benchmark::State& state, bool coins) {
    PropGame run(coins);
    for (auto _ : state) {
        run.Step(state);
        run.Frames(1);
    }
    // On screen at the last timed frame (each has them all).
    if (coins) state.counters["coins"] = run.CoinsShown();
}

void BM_FrameUpdateWithEveryPropEffect(benchmark::State& state) { FrameUpdates(state, false); }
void BM_FrameUpdateWithEveryPropEffectAnd100Coins(benchmark::State& state) { FrameUpdates(state, true); }
BENCHMARK(BM_FrameUpdateWithEveryPropEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdateWithEveryPropEffectAnd100Coins)->Unit(benchmark::kMicrosecond);

// Per frame: the coins shown, the pictures drawn and the pixels blended (millions).
struct Drawn {
    Drawn(const engine::SdlRenderer& renderer, const PropGame& run)
        : renderer_(renderer), run_(run), from_(renderer.Stats()) {}
    void Frame() { coins_ += run_.CoinsShown(); }
    void Report(benchmark::State& state) const {
        const engine::RenderStats now = renderer_.Stats();
        auto perFrame = [&state](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
        if (run_.flights) state.counters["coins"] = perFrame(static_cast<double>(coins_));
        state.counters["pictures"] = perFrame(static_cast<double>(now.picturesDrawn - from_.picturesDrawn));
        state.counters["blended_Mpx"] = perFrame(static_cast<double>(now.blendedPixels - from_.blendedPixels) / 1e6);
        // Pictures made while the frames ran: an animation should reuse a few.
        state.counters["rasterised"] = perFrame(static_cast<double>(now.rasterisations - from_.rasterisations));
    }

private:
    const engine::SdlRenderer& renderer_;
    const PropGame& run_;
    engine::RenderStats from_;
    long coins_ = 0;
};

void RenderFrames(benchmark::State& state, bool props, bool coins = false) {
    PropGame run(coins);
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    // One whole cycle first warms the texture caches: the pictures an animation
    // makes the first time it runs are made once, and counted apart below.
    for (int frame = 0; frame < PropGame::kCycle; ++frame) {
        if (props && frame == 0) run.Restart();
        run.Frames(1);
        run.game->Draw(list);
        renderer->Render(list);
    }
    Drawn drawn(*renderer, run);
    for (auto _ : state) {
        if (props) run.Step(state);
        state.PauseTiming();
        run.Frames(1);
        drawn.Frame();
        state.ResumeTiming();
        run.game->Draw(list);
        renderer->Render(list);
    }
    drawn.Report(state);
}

void BM_RenderSettledBoard(benchmark::State& state) { RenderFrames(state, false); }
void BM_RenderWithEveryPropEffect(benchmark::State& state) { RenderFrames(state, true); }
void BM_RenderWithEveryPropEffectAnd100Coins(benchmark::State& state) { RenderFrames(state, true, true); }
BENCHMARK(BM_RenderSettledBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderWithEveryPropEffect)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderWithEveryPropEffectAnd100Coins)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The goal is absolute: the worst whole frame (update, draw list, software
// render at 1080 x 1920, CPU time on one core) while every prop effect runs
// and 100 coins fly, under two thirds of a 60 Hz frame. Each iteration plays the same span
// (the props restarted every cycle, the coins taking off after the props'
// pops have begun, all of them on screen together) and its time is the
// span's slowest frame; the label says which frame and what it drew.
constexpr double kWorstFrameGoalMs = 11.0;
constexpr int kCoinsAfter = 20;    // frames after the props' start
constexpr int kFlightFrames = 75;  // the last coin lands and the flight ends by 1.25 s
constexpr int kSpan = kCoinsAfter + kFlightFrames;

struct SpanFrame {
    double ms = 0;
    int coins = 0;
    std::size_t pictures = 0;
    std::size_t blended = 0;
};

// The frame's own work, in CPU time: on a shared machine a frame's wall time
// also counts the time other processes held the core.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

SpanFrame PlayFrame(PropGame& run, engine::SdlRenderer& renderer, engine::DrawList& list, int frame) {
    if (frame % PropGame::kCycle == 0) StartEveryProp(run);
    if (frame == kCoinsAfter) run.flights->Restart();
    const engine::RenderStats before = renderer.Stats();
    const double start = ThreadCpuMs();
    run.Frames(1);
    run.game->Draw(list);
    renderer.Render(list);
    const double took = ThreadCpuMs() - start;
    const engine::RenderStats after = renderer.Stats();
    return {took, run.CoinsShown(), after.picturesDrawn - before.picturesDrawn,
            after.blendedPixels - before.blendedPixels};
}

void BM_WorstFrameWithEveryPropEffectAnd100Coins(benchmark::State& state) {
    PropGame run(true);
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    // A first span makes the pictures; the measured ones find them made, as a window's later frames do.
    for (int frame = 0; frame < kSpan; ++frame) PlayFrame(run, *renderer, list, frame);
    SpanFrame worst;
    int worstAt = 0;
    int mostCoins = 0;
    for (auto _ : state) {
        SpanFrame slowest;
        for (int frame = 0; frame < kSpan; ++frame) {
            SpanFrame drawn = PlayFrame(run, *renderer, list, frame);
            mostCoins = std::max(mostCoins, drawn.coins);
            if (drawn.ms > slowest.ms) slowest = drawn;
            if (drawn.ms > worst.ms) {
                worst = drawn;
                worstAt = frame;
            }
        }
        state.SetIterationTime(slowest.ms / 1000.0);
    }
    state.counters["coins_most"] = mostCoins;
    state.counters["worst_coins"] = worst.coins;
    state.counters["worst_pictures"] = static_cast<double>(worst.pictures);
    state.counters["worst_blended_Mpx"] = static_cast<double>(worst.blended) / 1e6;
    char label[96];
    std::snprintf(label, sizeof label, "slowest %.2f ms CPU at frame %d of %d; goal < %.0f ms: %s", worst.ms, worstAt,
                  kSpan, kWorstFrameGoalMs, worst.ms < kWorstFrameGoalMs ? "met" : "NOT met");
    state.SetLabel(label);
}
BENCHMARK(BM_WorstFrameWithEveryPropEffectAnd100Coins)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
