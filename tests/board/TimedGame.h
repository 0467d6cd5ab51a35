// A game for board tests, driven frame by frame on the virtual clock, whose
// sound backend records the event time of every sound effect as it starts.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../TestAssets.h"
#include "app/StarfoldGame.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Scene.h"
#include "host/HostBridge.h"

struct TimedSounds : engine::SoundBackend {
    engine::Scene** scene;
    std::vector<std::pair<std::string, engine::Micros>>* log;
    TimedSounds(engine::Scene** s, std::vector<std::pair<std::string, engine::Micros>>* l) : scene(s), log(l) {}
    void PlayEffect(const std::filesystem::path& file) override {
        log->emplace_back(file.stem().string(), (*scene)->GetClock().EventTime());
    }
    void PlayMusic(const std::filesystem::path&, bool) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
};

struct TimedGame {
    TempDir data;
    engine::Scene* scene = nullptr;
    std::vector<std::pair<std::string, engine::Micros>> sounds;
    std::unique_ptr<StarfoldGame> game;
    long frames = 0;
    // `host` null: a host that answers nothing (plain mode).
    explicit TimedGame(std::unique_ptr<HostBridge> host = nullptr) {
        StarfoldGame::Config config;
        config.dataDir = data.Path();
        config.seed = 5;
        config.host = std::move(host);
        config.sound = std::make_unique<TimedSounds>(&scene, &sounds);
        game = std::make_unique<StarfoldGame>(std::move(config));
        scene = &game->GetScene();
        Frames(60);
    }
    // Frames of exactly 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i, ++frames) game->Frame((frames + 1) * 1000000 / 60 - frames * 1000000 / 60);
    }
    // The moments of the sounds named `name` ("pop", "coin").
    std::vector<engine::Micros> Sounds(const std::string& name) const {
        std::vector<engine::Micros> at;
        for (const auto& [played, t] : sounds) {
            if (played == name) at.push_back(t);
        }
        return at;
    }
};
