#include "screens/GameScenes.h"

#include "engine/core/Log.h"

namespace {
GameSceneLoader& Loader() {
    static GameSceneLoader loader;
    return loader;
}
}  // namespace

void SetGameSceneLoader(GameSceneLoader loader) { Loader() = std::move(loader); }

void RequestGameScene(const std::string& sceneName) {
    if (!Loader()) {
        engine::Log::Warning("the scene '" + sceneName + "' was asked for, but this run cannot load scenes");
        return;
    }
    Loader()(sceneName);
}
