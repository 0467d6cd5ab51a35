// Pictures wholly covered by an opaque picture drawn after them cannot be
// seen: a board pulsing under a dialog's panel leaves the frame unchanged.
// Dropping them before frames are compared lets a window skip those frames.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// An axis-aligned rectangle on the canvas.
struct CanvasRect {
    Vec2 min;
    Vec2 max;
    bool Contains(const CanvasRect& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
    CanvasRect Union(const CanvasRect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    bool Overlaps(const CanvasRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

// What a box covers, turned as it is drawn.
CanvasRect Bounds(const DrawBox& box);

// Whether a sprite may hide what is under it: unfaded, upright and whole.
bool MayCover(const SpriteDraw& sprite);

// The part of a drawn sprite that is surely opaque, if any.
using OpaqueArea = std::function<std::optional<CanvasRect>(const SpriteDraw&)>;

// `out` gets the commands of `list` that may show; texts are always kept
// (their glyphs may reach beyond their box). Returns how many of the first
// `counted` commands were kept.
std::size_t DropHidden(const DrawList& list, const OpaqueArea& opaqueArea, DrawList& out, std::size_t counted = 0);

}  // namespace engine
