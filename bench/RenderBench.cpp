// Software rendering of a board screen offscreen at 1080 x 1920: a full-screen
// background, 100 pieces of 96 x 96 in five tints and 10 texts; and the same
// screen with two banner texts, plain or drawn as meshes with a wave (a new one
// each frame, as the game gives it) and a gradient.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "effects/TextBeat.h"
#include "effects/TextGradient1.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::Color;
using engine::DrawList;

// Writes the two pictures under a fixed folder in the temporary directory, over those of an
// earlier run, and returns the root that sprite names such as "Image/bench/bg" start from. Each
// stream is a temporary, closed at the end of its statement, so both files are complete before an
// AssetStore is made on the root.
std::filesystem::path WriteArt() {
    auto root = std::filesystem::temp_directory_path() / "starfold_render_bench";
    std::filesystem::create_directories(root / "Image/bench");
    std::ofstream(root / "Image/bench/bg.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1080 1920' width='1080' height='1920'>"
           "<defs><linearGradient id='b' x1='0%' y1='0%' x2='0%' y2='100%'>"
           "<stop offset='0%' stop-color='#1b2a6b'/><stop offset='100%' stop-color='#4b1b5b'/></linearGradient></defs>"
           "<rect width='1080' height='1920' fill='url(#b)'/><circle cx='200' cy='300' r='120' fill='#fff' "
           "fill-opacity='0.08'/></svg>";
    // One white piece serves all 100 cells; their colours come from the tints in BoardScreen.
    std::ofstream(root / "Image/bench/piece.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 96 96' width='96' height='96'>"
           "<rect x='4' y='4' width='88' height='88' rx='16' fill='#fff'/>"
           "<rect x='14' y='12' width='68' height='20' rx='10' fill='#fff' fill-opacity='0.5'/></svg>";
    return root;
}

// Builds 111 commands: the background, then 100 pieces, then 10 texts. `score` changes the first
// text and nothing else, so two lists with different scores differ in one string.
DrawList BoardScreen(int score) {
    DrawList list;
    engine::SpriteDraw background;
    background.sprite = "Image/bench/bg";
    background.box = {{540, 960}, {1080, 1920}, 0.0f};
    list.commands.push_back(background);
    const Color tints[] = {{230, 60, 60, 255}, {60, 200, 90, 255}, {60, 120, 230, 255}, {240, 200, 40, 255},
                           {180, 80, 220, 255}};
    for (int i = 0; i < 100; ++i) {
        engine::SpriteDraw piece;
        piece.sprite = "Image/bench/piece";
        // The box is given by its centre. Cells lie 96 apart, edge to edge: piece 37 is column 7,
        // row 3, so its centre is 738, 848.
        piece.box = {{66.0f + 96.0f * static_cast<float>(i % 10), 560.0f + 96.0f * static_cast<float>(i / 10)},
                     {96, 96}, 0.0f};
        // A step along a row moves two tints on and a step down moves one, so no piece touches
        // another of its tint side to side: pieces 0, 1 and 10 take tints 0, 2 and 1.
        piece.color = tints[(i * 7 + i / 10) % 5];
        list.commands.push_back(piece);
    }
    for (int i = 0; i < 10; ++i) {
        engine::TextDraw text;
        text.runs = {{(i == 0 ? "Score " + std::to_string(score) : "Label " + std::to_string(i)), Color::White(), 40}};
        // Two columns of five lines: text 3 falls in the right column, second line, at 810, 160.
        text.box = {{270.0f + 540.0f * static_cast<float>(i % 2), 100.0f + 60.0f * static_cast<float>(i / 2)},
                    {500, 60}, 0.0f};
        text.outline = Color::Black();
        // Even texts are the left column, so half the lines pay for an outline and half do not.
        text.outlineWidth = i % 2 == 0 ? 2.0f : 0.0f;
        list.commands.push_back(text);
    }
    return list;
}

void BoardFrame(benchmark::State& state, bool scoreTicks) {
    // Declared before the renderer, so it is destroyed after it.
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(WriteArt()));
    DrawList still = BoardScreen(0);
    int score = 0;
    for (auto _ : state) {
        if (scoreTicks) {
            state.PauseTiming();
            // The score grows by 10 before each render, so the first text is a new string every
            // time. Building the list falls outside the timing.
            still = BoardScreen(score += 10);
            state.ResumeTiming();
        }
        renderer->Render(still);
    }
}

// Two banners of the board's size: "Level passed!" with a wave and a gradient, a praise word with a wave.
void AddBanners(DrawList& list, bool effects, float t) {
    // One gradient object is shared by all frames, since it does not depend on the time; the wave
    // does, and is made anew below.
    static const auto gradient = std::make_shared<VerticalGradient>(Color::White(), Color{255, 231, 160, 255});
    const BeatWave passed{0, 64, 4.0f, 0.2f, 7.0f};
    const BeatWave praise{0, 64, 6.0f, 0.25f, 6.0f};
    struct Banner { const char* text; float y; float size; BeatWave wave; bool gradient; };
    for (const Banner& b : {Banner{"Level passed!", 700.0f, 60.0f, passed, true}, {"Unbelievable!", 900.0f, 64.0f, praise, false}}) {
        engine::TextDraw text;
        text.runs = {{b.text, Color::White(), b.size}};
        text.box = {{540.0f, b.y}, {480, 100}, 0.0f};
        text.font = "sans-bold";
        text.outline = Color{122, 58, 0, 255};
        text.outlineWidth = 4.0f;
        // Without effects the texts, font and outline stay the same, so the two banner benchmarks
        // differ in the mesh modifiers alone.
        if (effects) {
            if (b.gradient) text.meshModifiers.push_back(gradient);
            text.meshModifiers.push_back(std::make_shared<BeatWaveAt>(b.wave, t));
        }
        list.commands.push_back(text);
    }
}

void BannerFrame(benchmark::State& state, bool effects) {
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(engine::AssetStore(WriteArt()));
    float t = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        DrawList list = BoardScreen(0);
        // Time moves on by a sixtieth of a second per iteration, so the wave has a new phase in
        // each. The list is rebuilt for the plain banners too, which keeps the untimed work alike.
        AddBanners(list, effects, t += 1.0f / 60.0f);
        state.ResumeTiming();
        renderer->Render(list);
    }
}

void BM_BoardFrameStill(benchmark::State& state) { BoardFrame(state, false); }
void BM_BoardFrameScoreTicking(benchmark::State& state) { BoardFrame(state, true); }

BENCHMARK(BM_BoardFrameStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFrameScoreTicking)->Unit(benchmark::kMillisecond);

void BM_BoardFrameBannersPlain(benchmark::State& state) { BannerFrame(state, false); }
void BM_BoardFrameBannersWavingWithGradient(benchmark::State& state) { BannerFrame(state, true); }

BENCHMARK(BM_BoardFrameBannersPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFrameBannersWavingWithGradient)->Unit(benchmark::kMillisecond);

}  // namespace
