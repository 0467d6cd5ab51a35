// The per-frame UI work on a screen-sized tree: about 250 nodes of pictures
// and texts, some rotated, scaled or under a fading group.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A board of 10 x 10 pieces under a panel, and 72 labelled buttons.
void BuildScreen(Node& root) {
    // The board itself, its 100 pieces, the menu, and 72 buttons with a label each make 246 nodes
    // below the root.
    Node& board = root.CreateChild("Board");
    board.AddComponent<Image>("Image/board");
    board.rect.sizeDelta = {1000, 1000};
    for (int i = 0; i < 100; ++i) {
        Node& piece = board.CreateChild("Piece" + std::to_string(i));
        // Columns come from the remainder and rows from the quotient: piece 37 is in column 7, row
        // 3, and lands at (250, -150). Both coordinates run from -450 to 450.
        piece.rect.anchoredPosition = {static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 100 - 450};
        piece.AddComponent<Image>("Image/star/kuai_0" + std::to_string(i % 5));
        // The two steps, 7 and 5, overlap at pieces 0, 35 and 70, which are both rotated and
        // scaled.
        if (i % 7 == 0) piece.rotation = 15;
        if (i % 5 == 0) piece.scale = {1.1f, 1.1f};
    }
    Node& menu = root.CreateChild("Menu");
    menu.AddComponent<CanvasGroup>().alpha = 0.8f;
    for (int i = 0; i < 72; ++i) {
        Node& button = menu.CreateChild("Button" + std::to_string(i));
        // The buttons are 25 apart, from -900 for the first to 875 for the last.
        button.rect.anchoredPosition = {0, static_cast<float>(i) * 25 - 900};
        button.AddComponent<Image>("Image/button");
        button.AddComponent<Button>();
        Node& label = button.CreateChild("Label");
        label.AddComponent<Text>("Level <color=#ffcc00>" + std::to_string(i) + "</color>");
    }
}

void BM_DrawScene(benchmark::State& state) {
    Scene scene;
    BuildScreen(scene.Root());
    DrawList list;
    // The scene is built once outside the loop and the same list is handed to each pass, so
    // building the tree is not timed.
    for (auto _ : state) {
        DrawScene(scene.Root(), list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["nodes"] = static_cast<double>(scene.NodeCount());
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_DrawScene)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    Scene scene;
    BuildScreen(scene.Root());
    PointerInput input(scene.Root());
    // One fixed point is tested in every pass; DoNotOptimize keeps the compiler from dropping the
    // unused result.
    for (auto _ : state) benchmark::DoNotOptimize(input.HitTest({540, 960}));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
