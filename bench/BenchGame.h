// A game for benchmarks: the first board built and settled, on a throw-away
// data folder, stepped in exact 1/60 s frames; in plain mode (a host that
// answers nothing) or in cash mode.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <stdlib.h>
#include <benchmark/benchmark.h>

#include "app/StarfoldGame.h"
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "hostapp/ScriptedHost.h"

// A list of 500 payout records, so the withdrawal feed's marquee never runs out in a benchmark.
inline std::filesystem::path PayoutRecordsIn(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "cashout_user.csv";
    std::ofstream out(file);
    for (int line = 0; line < 500; ++line) out << "86138" << 10000000 + line << "," << 1 + line % 90 << ".5,2027-01-05\n";
    return file;
}

struct BoardGame {
    // A folder of its own: benchmarks of several checkouts may run at once.
    std::filesystem::path data = MakeFolder();
    std::unique_ptr<StarfoldGame> game;
    long frames = 0;
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "starfold-bench-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    enum class Mode { Plain, Cash };
    // `payoutRecords`: the withdrawal feed's list file; empty: the packaged one (none).
    explicit BoardGame(Mode mode = Mode::Plain, std::filesystem::path payoutRecords = {}) {
        StarfoldGame::Config config;
        config.dataDir = data;
        config.payoutRecords = std::move(payoutRecords);
        config.seed = 1;
        if (mode == Mode::Cash) {
            auto host = std::make_unique<ScriptedHost>();
            host->SetAnswer("isIBU", true);
            config.host = std::move(host);
        }
        game = std::make_unique<StarfoldGame>(std::move(config));
        Frames(60);
    }
    ~BoardGame() {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i, ++frames) game->Frame((frames + 1) * 1000000 / 60 - frames * 1000000 / 60);
    }
    StarGameMainView& Board() { return *StarGameMainView::Instance; }
    void Fill(const char* pattern) {
        std::array<std::string, 10> rows;
        for (std::size_t r = 0; r < 10; ++r) {
            rows[r].resize(10);
            for (std::size_t c = 0; c < 10; ++c) rows[r][c] = pattern[(r + c) % 2];
        }
        Board().ReplacePieces(rows);
    }
};

// Each iteration steps the game a frame (untimed), then draws and renders it offscreen at 1080 x 1920; `warm`
// frames first make the rasters and textures that the animation needs.
inline void RenderFramesAsTheyGo(benchmark::State& state, BoardGame& run, int warm) {
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    for (int frame = 0; frame < warm; ++frame) {
        run.Frames(1);
        run.game->Draw(list);
        renderer->Render(list);
    }
    for (auto _ : state) {
        state.PauseTiming();
        run.Frames(1);
        state.ResumeTiming();
        run.game->Draw(list);
        renderer->Render(list);
    }
}

// Each iteration draws the game's frame and renders it offscreen at 1080 x 1920; the texture caches are warmed first.
inline void RenderEveryIteration(benchmark::State& state, BoardGame& run) {
    engine::SdlSystem sdl;
    auto renderer = engine::SdlRenderer::CreateOffscreen(run.game->GetServices().Assets());
    engine::DrawList list;
    run.game->Draw(list);
    renderer->Render(list);
    for (auto _ : state) {
        run.game->Draw(list);
        renderer->Render(list);
    }
}
