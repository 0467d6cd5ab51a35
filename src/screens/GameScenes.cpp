/*
 * Turns a language into a scene name and the name into a layout path, then hands the path to the
 * scene loader. Arabic, for example, gives "Game_Arab" and then "Scene/Game_Arab".
 */
#include "screens/GameScenes.h"

#include <array>
#include <utility>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/SceneLoader.h"

namespace GameScenes {

std::string ForLanguage(Language language) {
    switch (language) {
        case Language::Arabic: return "Game_Arab";
        case Language::Indonesian: return "Game_Indonesia";
        default: return "Game_" + std::string(LanguageName(language));
    }
}

std::string LayoutPath(const std::string& sceneName) { return "Scene/" + sceneName; }

void LoadAsync(engine::Services& services, const std::string& sceneName) {
    // Callers pass the bare scene name, because the "Scene/" prefix is added here. With no loader
    // the current scene simply stays.
    engine::SceneLoader* scenes = services.Scenes();
    if (!scenes) {
        engine::Log::Error("no scene loader: the scene '" + sceneName + "' is not loaded");
        return;
    }
    scenes->LoadAsync(LayoutPath(sceneName));
}

}  // namespace GameScenes
