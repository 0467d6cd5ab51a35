// What the platform layer reports to the game, in canvas coordinates (top-left
// origin, y down, 1080 x 1920), whether it came from a mouse or a touch screen.
// Back is a phone's back key: Escape, the keyboard's or the mouse's back button.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
    enum Type { PointerDown, PointerUp, PointerMove, Quit, Resized, Paused, Resumed, TextTyped, Backspace, Back };
    Type type = PointerMove;
    Vec2 canvasPos;     // pointer events only
    int pointerId = 0;  // 0 the mouse, 1 and up the fingers on a touch screen
    std::string text{};  // TextTyped: what was typed, UTF-8
    bool repeat = false;  // Backspace: the key held down, repeating
    bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
