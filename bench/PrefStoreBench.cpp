// Speed of committed preference writes on a file like the game's own: an
// int, the saved board's 3 KB text, and the three keys a move commits together.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/StarColor.h"
#include "engine/prefs/PrefStore.h"

namespace {

struct StoreFile {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "starfold-bench-prefs";
    std::unique_ptr<engine::PrefStore> store;
    StoreFile() {
        std::filesystem::remove_all(dir);
        store = engine::PrefStore::Open(dir / "prefs.db");
        for (int i = 0; i < 60; ++i) store->SetInt("Key" + std::to_string(i), i);  // about the game's count of keys
    }
    ~StoreFile() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

// A full board's save text; `turn` changes the colour of the first cell.
std::string BoardText(int turn) {
    StarColorList board;
    for (int i = 0; i < 100; ++i) board.colorList.push_back({i / 10, i % 10, (i + (i == 0 ? turn : 0)) % 5});
    return ToJson(board);
}

void BM_PrefWriteInt(benchmark::State& state) {
    StoreFile file;
    int value = 0;
    for (auto _ : state) file.store->SetInt("Score", ++value);
}
BENCHMARK(BM_PrefWriteInt)->Unit(benchmark::kMicrosecond);

void BM_PrefWriteBoardText(benchmark::State& state) {
    StoreFile file;
    const std::string texts[2] = {BoardText(0), BoardText(1)};
    int turn = 0;
    for (auto _ : state) file.store->SetString("StarColorDate", texts[++turn % 2]);
}
BENCHMARK(BM_PrefWriteBoardText)->Unit(benchmark::kMicrosecond);

void BM_PrefBatchOfAMove(benchmark::State& state) {
    StoreFile file;
    const std::string texts[2] = {BoardText(0), BoardText(1)};
    int turn = 0;
    for (auto _ : state) {
        engine::PrefStore::Batch batch(*file.store);
        ++turn;
        file.store->SetInt("JudgeDeleteStar", turn);
        file.store->SetInt("Score", turn * 20);
        file.store->SetString("StarColorDate", texts[turn % 2]);
    }
}
BENCHMARK(BM_PrefBatchOfAMove)->Unit(benchmark::kMicrosecond);

}  // namespace
