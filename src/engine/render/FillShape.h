// The part of a picture that a fill shows, in the picture's own coordinates
// (u, v in 0..1, v pointing down). Backends map it onto the drawn box; keeping
// the maths here lets it be tested without drawing anything.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    bool operator==(const UvRect&) const = default;
};

struct FillShape {
    bool empty = false;
    UvRect rect;                 // None, Horizontal, Vertical: the rectangle shown
    bool radial = false;
    std::array<Vec2, 8> fan{};   // Radial360: the centre, then boundary points in sweep order
    int fanCount = 0;
};

FillShape ComputeFillShape(FillMethod method, float amount, int origin, bool clockwise);

}  // namespace engine
