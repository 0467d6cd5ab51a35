// Where a node stands on the screen, for tests of what covers what.
#pragma once

#include <algorithm>

#include "engine/scene/Node.h"

struct ScreenBox {
    float left, bottom, right, top;
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// A node's rectangle on the screen.
inline ScreenBox OnScreen(const engine::Node& node) {
    const engine::Vec2 min = node.RectMin();
    const engine::Vec2 size = node.Size();
    const engine::Vec2 a = node.LocalToWorld().Apply(min);
    const engine::Vec2 b = node.LocalToWorld().Apply({min.x + size.x, min.y + size.y});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
