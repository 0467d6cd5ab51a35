/*
 * Places the canvas in a target by its tighter axis, and checks or clamps canvas points against
 * its edges.
 */
#include "engine/core/Letterbox.h"

#include <algorithm>

#include "engine/core/CanvasSize.h"

namespace engine {

Letterbox Letterbox::Fit(Vec2 targetSize) {
    Vec2 size{std::max(targetSize.x, 1.0f), std::max(targetSize.y, 1.0f)};
    Letterbox box;
    // A 1080 x 2400 target gives min(1, 1.25) = 1, leaving 240 above and below.
    box.scale = std::min(size.x / kCanvasWidth, size.y / kCanvasHeight);
    box.offset = {(size.x - kCanvasWidth * box.scale) * 0.5f, (size.y - kCanvasHeight * box.scale) * 0.5f};
    return box;
}

bool Letterbox::InCanvas(Vec2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < kCanvasWidth && p.y < kCanvasHeight;
}

Vec2 Letterbox::ClampToCanvas(Vec2 p) {
    return {std::clamp(p.x, 0.0f, kCanvasWidth), std::clamp(p.y, 0.0f, kCanvasHeight)};
}

}  // namespace engine
