// Engine services over a test asset folder, and a scene that uses them.
#pragma once

#include <memory>

#include "GameStrings.h"
#include "TestAssets.h"
#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiComponents.h"
#include "bonus/BonusComponents.h"
#include "screens/GameComponents.h"

// Builds a working set of engine services over an empty temporary folder, with the game's real
// strings, in-memory preferences and a fixed random seed. Members are built in the order declared
// and destroyed in reverse, so the scene goes before the services it points to, and the folder
// goes last.
struct ServicesFixture {
    TempDir dir;
    engine::AssetStore assets{dir.Path()};
    engine::StringTable strings = GameStrings();
    engine::ComponentRegistry registry;
    engine::LayoutLoader layouts{assets, registry};
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::OpenInMemory();
    engine::SoundPlayer sound{assets, nullptr};
    engine::Random random{1};
    engine::Services services{assets, layouts, *prefs, sound, random, strings};
    engine::Scene scene{&services};

    ServicesFixture() {
        engine::RegisterUiComponents(registry, strings);
        RegisterGameComponents(registry);
        RegisterBonusComponents(registry);
    }
    void RunSeconds(double seconds) {
        // The end is fixed once and whole steps are run, so time can overshoot slightly: 0.05
        // seconds takes three ticks, 50001 microseconds.
        for (engine::Micros end = scene.GetClock().Now() + engine::SecondsToMicros(seconds); scene.GetClock().Now() < end;) {
            scene.Tick(16667);
        }
    }
};
