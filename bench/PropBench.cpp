// The board with every prop effect running at once: the shuffle's hundred
// moving pieces, the bomb's pops and bursts, the hammer's aim and hit, the
// colour chooser and a cooldown counting, and with them, optionally, five
// reward flights of 20 coins; its frame update and its software rendering
// beside those of the settled board.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "board/PropCooldown.h"
#include "board/Star.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/platform/SdlSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "host/T.h"
#include "screens/CoinAniControll.h"
#include "views/GameRoot.h"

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

constexpr int kCoinFlights = 5;  // 20 coins each

struct PropGame : BoardGame {
    explicit PropGame(bool coins = false) : withCoins(coins) {
        engine::PrefStore& prefs = game->Prefs();
        for (PropType type : kAllProps) prefs.SetInt(InfoOf(type).firstUseKey, 1);
    }
    static constexpr int kCycle = 30;  // frames between restarts
    // Restarts the effects (and the coin flights) before they have run out.
    void Step(benchmark::State& state) {
        if (++steps % kCycle == 1) {
            state.PauseTiming();
            Restart();
            state.ResumeTiming();
        }
    }
    void Restart() {
        StartEveryProp(*this);
        if (withCoins) StartCoinFlights();
    }
    void StartCoinFlights() {
        for (engine::NodeRef& ref : flights) {
            if (engine::Node* node = ref.Get()) game->GetScene().Destroy(*node);
        }
        flights.clear();
        engine::Node* canvas = GameRoot::Instance->GetNode().Find("Canvas");
        for (int i = 0; canvas && i < kCoinFlights; ++i) {
            if (CoinAniControll* flight = CoinAniControll::Create(*canvas, false)) {
                flight->endCoinValue = 1000.0f;
                flights.push_back(flight->GetNode().Ref());
            }
        }
    }
    bool withCoins;
    long steps = 0;
    std::vector<engine::NodeRef> flights;
};

void FrameUpdates(benchmark::State& state, bool coins) {
    PropGame run(coins);
    for (auto _ : state) {
        run.Step(state);
        run.Frames(1);
    }
}

void BM_FrameUpdateWithEveryPropEffect(benchmark::State& state) { FrameUpdates(state, false); }
void BM_FrameUpdateWithEveryPropEffectAnd100Coins(benchmark::State& state) { FrameUpdates(state, true); }
BENCHMARK(BM_FrameUpdateWithEveryPropEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdateWithEveryPropEffectAnd100Coins)->Unit(benchmark::kMicrosecond);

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
    std::size_t rasterised = renderer->Stats().rasterisations;
    for (auto _ : state) {
        if (props) run.Step(state);
        state.PauseTiming();
        run.Frames(1);
        state.ResumeTiming();
        run.game->Draw(list);
        renderer->Render(list);
    }
    // Pictures made while the frames ran: an animation should reuse a few.
    state.counters["rasterised"] = benchmark::Counter(
        static_cast<double>(renderer->Stats().rasterisations - rasterised), benchmark::Counter::kAvgIterations);
}

void BM_RenderSettledBoard(benchmark::State& state) { RenderFrames(state, false); }
void BM_RenderWithEveryPropEffect(benchmark::State& state) { RenderFrames(state, true); }
void BM_RenderWithEveryPropEffectAnd100Coins(benchmark::State& state) { RenderFrames(state, true, true); }
BENCHMARK(BM_RenderSettledBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderWithEveryPropEffect)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderWithEveryPropEffectAnd100Coins)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
