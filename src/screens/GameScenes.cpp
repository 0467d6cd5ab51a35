#include "screens/GameScenes.h"

#include <array>
#include <utility>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

namespace GameScenes {

std::string ForLanguage(const std::string& language) {
    static const std::array<std::pair<const char*, const char*>, 12> table = {{
        {"Arabic", "Game_Arab"},
        {"English", "Game_English"},
        {"Japanese", "Game_Japanese"},
        {"Korean", "Game_Korean"},
        {"Hindi", "Game_Hindi"},
        {"Portuguese", "Game_Portuguese"},
        {"Filipino", "Game_Filipino"},
        {"Chinese", "Game_Chinese"},
        {"Thai", "Game_Thai"},
        {"Malayan", "Game_Malayan"},
        {"Russia", "Game_Russia"},
        {"Indonesian", "Game_Indonesia"},
    }};
    for (const auto& [name, scene] : table) {
        if (language == name) return scene;
    }
    return "Game_English";
}

std::string LayoutPath(const std::string& sceneName) { return "Scene/" + sceneName; }

void LoadAsync(engine::Services& services, const std::string& sceneName) {
    engine::SceneLoader* scenes = services.Scenes();
    if (!scenes) {
        engine::Log::Error("no scene loader: the scene '" + sceneName + "' is not loaded");
        return;
    }
    scenes->LoadAsync(LayoutPath(sceneName));
}

}  // namespace GameScenes
