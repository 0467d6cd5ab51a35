/*
 * Counts the live systems in one shared number, so that the first starts SDL's core and SDL_image
 * and the last stops them, while each one starts and stops its own share of video, audio and
 * SDL_ttf.
 */
#include "engine/platform/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
int liveSystems = 0;
}  // namespace

// SDL counts subsystem and SDL_ttf starts itself; SDL_image is started by the
// first system and stopped by the last.
SdlSystem::SdlSystem(SdlParts parts) {
    // Counted even when a start fails, since the destructor still runs and counts down.
    if (liveSystems++ == 0) {
        SDL_SetMainReady();
        if (SDL_Init(0) != 0) {
            Log::Error(std::string("SDL could not start: ") + SDL_GetError());
            ok_ = false;
        }
        IMG_Init(IMG_INIT_PNG);
    }
    std::uint32_t wanted = (parts.video ? SDL_INIT_VIDEO : 0u) | (parts.audio ? SDL_INIT_AUDIO : 0u);
    if (wanted != 0) {
        if (SDL_InitSubSystem(wanted) == 0) {
            // Kept only on success, so the destructor gives back just what this system started.
            subsystems_ = wanted;
        } else {
            Log::Error(std::string("SDL video/audio could not start: ") + SDL_GetError());
            ok_ = false;
        }
    }
    ttf_ = TTF_Init() == 0;
    if (!ttf_) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        ok_ = false;
    }
}

SdlSystem::~SdlSystem() {
    if (ttf_) TTF_Quit();
    if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
    if (--liveSystems == 0) {
        IMG_Quit();
        SDL_Quit();
    }
}

}  // namespace engine
