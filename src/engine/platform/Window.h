// The desktop window: resizable, portrait (9:16) at about 85% of the display's
// height. It turns SDL's mouse and touch events into canvas InputEvents through
// the same letterbox the renderer draws with, and paces the frame loop so it
// never spins, vsync or not.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/PointerMapper.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    // Needs a live SdlSystem with video. nullptr, and a log line, on failure.
    static std::unique_ptr<Window> Create(const std::string& title);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Everything that happened since the last call.
    std::vector<InputEvent> PollEvents();

    // Call once per frame, between drawing it and presenting it: when the
    // frame took less than the display's refresh period, sleeps for the rest
    // of it, or until an input event arrives, so a tap is handled at once and
    // frames of unequal cost are presented evenly spaced. A still screen
    // (nothing changed for a while) waits a few periods: its frames only keep
    // time. `presentWaits`: the present itself waits for the refresh (vsync),
    // so only a still screen waits here.
    void WaitFrame(bool still = false, bool presentWaits = false);

    Vec2 Size() const;  // in window coordinates, which mouse and touch use
    SDL_Window* Native() const { return window_; }

private:
    explicit Window(SDL_Window* window);
    void ReadRefreshPeriod();
    // The pointer id of a finger; a press takes a free id, anything else only
    // finds one (0 when the finger is unknown).
    int FingerId(std::int64_t finger, bool pressing);

    SDL_Window* window_;
    PointerMapper pointers_;
    std::vector<std::optional<std::int64_t>> fingers_;  // pointer id n + 1 is the finger in slot n
    double refreshPeriod_ = 1.0 / 60.0;
    std::uint64_t frameStart_ = 0;
};

}  // namespace engine
