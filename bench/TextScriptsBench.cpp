// A frame of the twelve languages' sample lines, each a new text every frame
// (as a ticking score is), so shaping and rendering are paid each time; the
// counters give the font memory once every script's face, CJK included, is open.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "../tests/ScriptSamples.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/SdlRenderer.h"

namespace {

engine::DrawList SampleLines(int frame) {
    engine::DrawList list;
    for (std::size_t i = 0; i < kScriptSamples.size(); ++i) {
        engine::TextDraw text;
        text.runs = {{std::string(kScriptSamples[i].text) + " " + std::to_string(frame), engine::Color::White(), 44}};
        text.box = {{540.0f, 80.0f + 150.0f * static_cast<float>(i)}, {1040.0f, 140.0f}, 0.0f};
        list.commands.push_back(text);
    }
    return list;
}

void BM_TwelveLanguagesFrame(benchmark::State& state) {
    engine::SdlSystem sdl;
    auto root = std::filesystem::temp_directory_path() / "starfold_text_bench";
    std::filesystem::create_directories(root);
    auto renderer = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(root));
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::DrawList list = SampleLines(++frame);
        state.ResumeTiming();
        renderer->Render(list);
    }
    engine::RenderStats stats = renderer->Stats();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["fontFileMB"] = static_cast<double>(stats.fontFileBytes) / (1 << 20);
    state.counters["fonts"] = static_cast<double>(stats.fonts);
    state.counters["textMB"] = static_cast<double>(stats.textBytes) / (1 << 20);
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(BM_TwelveLanguagesFrame)->Unit(benchmark::kMillisecond);

}  // namespace
