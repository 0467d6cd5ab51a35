// The install task's panel over the board, with the host's icon decoded: a
// frame's update (beside BoardBench's settled board).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "BenchGame.h"
#include "engine/assets/AssetStore.h"
#include "engine/text/Base64.h"
#include "host/HostCallbacks.h"
#include "screens/InstallPanel.h"

namespace {

void BM_FrameUpdateWithInstallPanel(benchmark::State& state) {
    BoardGame run;
    std::ifstream in(engine::AssetStore::DefaultRoot() / "HostApp/Pictures/app_icon.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    run.game->Callbacks().Post("InstallPanel", "GetIconSprite", {engine::EncodeBase64(png)});
    run.Frames(2);
    if (!InstallPanel::instance || !InstallPanel::instance->isOpen) state.SkipWithError("the install panel did not open");
    for (auto _ : state) run.game->Frame(16667);
}
BENCHMARK(BM_FrameUpdateWithInstallPanel);

}  // namespace
