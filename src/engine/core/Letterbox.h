// Where the 1080 x 1920 canvas sits in a target of another size (a window's
// pixels or points): scaled to fit with its aspect kept, centred, with black
// bars on the two sides that are left over. Rendering and input share it, so a
// tap lands on what was drawn under it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
    float scale = 1.0f;
    Vec2 offset;  // target position of the canvas's top-left corner

    // An empty target (a minimised window) counts as one pixel.
    static Letterbox Fit(Vec2 targetSize);

    Vec2 ToTarget(Vec2 canvasPos) const { return offset + canvasPos * scale; }
    Vec2 ToCanvas(Vec2 targetPos) const { return (targetPos - offset) * (1.0f / scale); }

    static bool InCanvas(Vec2 canvasPos);
    static Vec2 ClampToCanvas(Vec2 canvasPos);
};

}  // namespace engine
