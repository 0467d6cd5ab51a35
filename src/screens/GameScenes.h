// The game scenes, one per language, and the one way the game asks for a
// scene: by its name ("Game_Arab"), loaded between frames.
#pragma once

#include <string>

#include "host/Language.h"

namespace engine {
class Services;
}

namespace GameScenes {

inline constexpr const char* kSplash = "Splash";

// The game scene of a detected language: Arabic → "Game_Arab", Indonesian →
// "Game_Indonesia", every other language "Game_" and its name.
std::string ForLanguage(Language language);

// The layout path of a scene name ("Scene/Game_Arab").
std::string LayoutPath(const std::string& sceneName);

// Loads the scene by name before the next frame; logged when nothing loads scenes.
void LoadAsync(engine::Services& services, const std::string& sceneName);

}  // namespace GameScenes
