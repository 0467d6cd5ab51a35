// A frame of the board screen with 100 coins in flight: five reward flights
// of 20 coins each (the main burst and the savings burst), measured while all
// of their coins are on the way to their targets.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/AndroidCallBack.h"
#include "screens/CoinAniControll.h"
#include "views/GameRoot.h"

namespace {

constexpr int kFlights = 5;
// Every coin has left by 0.55 s and none lands before 0.71 s: nine frames with all 100 flying.
constexpr int kSettleFrames = 34;
constexpr int kFramesAllFlying = 9;

void BM_FrameWith100FlyingCoins(benchmark::State& state) {
    BoardGame run;
    engine::Node& canvas = *GameRoot::Instance->GetNode().Find("Canvas");
    AndroidCallBack::isBack = true;
    std::vector<engine::NodeRef> flights;
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            for (engine::NodeRef& ref : flights) {
                if (engine::Node* node = ref.Get()) run.game->GetScene().Destroy(*node);
            }
            flights.clear();
            for (int i = 0; i < kFlights; ++i) {
                if (CoinAniControll* flight = CoinAniControll::Create(canvas, false)) {
                    flight->endCoinValue = 1000.0f;
                    flights.push_back(flight->GetNode().Ref());
                }
            }
            run.Frames(kSettleFrames);
            framesLeft = kFramesAllFlying;
            state.ResumeTiming();
        }
        run.Frames(1);
        --framesLeft;
    }
    // The coins still on their way after the last measured frame.
    int flying = 0;
    for (engine::NodeRef& ref : flights) {
        engine::Node* node = ref.Get();
        for (std::size_t i = 0; node && i < node->ChildCount(); ++i) {
            flying += node->Child(i)->ActiveSelf() && node->Child(i)->Name() == "Coin";
        }
    }
    state.counters["coins"] = flying;
    AndroidCallBack::isBack = false;
}
BENCHMARK(BM_FrameWith100FlyingCoins);

}  // namespace
