// Starts and stops SDL, SDL_image and SDL_ttf for as long as it lives. Several
// may live at once (a test fixture and a tool, say); the last one to go shuts
// SDL down. Offscreen rendering needs no video: without it nothing asks for a
// display, so it works on a machine that has none.
#pragma once

#include <cstdint>

namespace engine {

struct SdlParts {
    bool video = false;
    bool audio = false;
};

class SdlSystem {
public:
    explicit SdlSystem(SdlParts parts = {});
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // False when a part could not start (logged).
    bool Ok() const { return ok_; }

private:
    std::uint32_t subsystems_ = 0;
    bool ttf_ = false;
    bool ok_ = true;
};

}  // namespace engine
