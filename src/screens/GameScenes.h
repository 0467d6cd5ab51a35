// The game's requests to replace the running game scene by another one
// ("Game_English", "Game_Arab", "Game_Indonesia"), made by the settings
// dialog's hidden channel switches. The app gives the loader; without one a
// request is logged and the scene stays.
#pragma once

#include <functional>
#include <string>

using GameSceneLoader = std::function<void(const std::string& sceneName)>;

// Replaces the loader (an empty one removes it).
void SetGameSceneLoader(GameSceneLoader loader);
void RequestGameScene(const std::string& sceneName);
