// The cash withdrawal screen open over the board with the desktop host's five
// tiers: a frame's update.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "screens/TiXianPanel.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"

namespace {

void BM_FrameUpdateWithCashScreen(benchmark::State& state) {
    BoardGame run;
    Singleton<DialogHost>::Instance()->Open(TiXianPanel::kName);
    run.Frames(60);
    // The desktop host's tiers, as its task data brings them.
    if (TiXianPanel::instance) {
        std::string tasks;
        for (int money : {30, 100, 500, 1000, 5000}) {
            tasks += std::string(tasks.empty() ? "" : ",") + R"({"CurMoney":)" + std::to_string(money) +
                     R"(,"getRemainTimes":1})";
        }
        TiXianPanel::instance->onTaskCallBack(R"({"todayAlready":false,"TxTask":[)" + tasks + "]}");
    }
    run.Frames(60);
    if (!TiXianPanel::instance || TiXianPanel::instance->newToggles.size() != 5) {
        state.SkipWithError("the cash screen has no tiers");
        return;
    }
    for (auto _ : state) run.game->Frame(16667);
}
BENCHMARK(BM_FrameUpdateWithCashScreen);

}  // namespace
