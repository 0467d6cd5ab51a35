#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegrees = 0.017453292f;

// The point where a ray from the centre leaves the unit box, as u, v.
Vec2 BoundaryPoint(float degrees) {
    float dx = std::cos(degrees * kDegrees);
    float dy = std::sin(degrees * kDegrees);
    float reach = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / reach, 0.5f + 0.5f * dy / reach};
}

// Start angles on screen (y down, so growing angles turn clockwise): bottom, right, top, left.
float RadialStart(int origin) {
    static constexpr float starts[] = {90.0f, 0.0f, 270.0f, 180.0f};
    return starts[(origin >= 0 && origin < 4) ? origin : 0];
}

FillShape RadialShape(float amount, int origin, bool clockwise) {
    FillShape shape;
    shape.radial = true;
    float start = RadialStart(origin);
    float direction = clockwise ? 1.0f : -1.0f;
    float sweep = 360.0f * amount;
    shape.fan[shape.fanCount++] = {0.5f, 0.5f};
    shape.fan[shape.fanCount++] = BoundaryPoint(start);
    // The sweep starts on a midline, so the corners lie 45 degrees on and every 90 after.
    for (float t = 45.0f; t < sweep; t += 90.0f) shape.fan[shape.fanCount++] = BoundaryPoint(start + direction * t);
    shape.fan[shape.fanCount++] = BoundaryPoint(start + direction * sweep);
    return shape;
}

}  // namespace

FillShape ComputeFillShape(FillMethod method, float amount, int origin, bool clockwise) {
    FillShape shape;
    if (method == FillMethod::None) return shape;
    float a = std::clamp(amount, 0.0f, 1.0f);
    if (a <= 0.0f) {
        shape.empty = true;
        return shape;
    }
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == 1) shape.rect.u0 = 1.0f - a;
            else shape.rect.u1 = a;
            break;
        case FillMethod::Vertical:
            if (origin == 1) shape.rect.v1 = a;
            else shape.rect.v0 = 1.0f - a;
            break;
        case FillMethod::Radial360:
            return RadialShape(a, origin, clockwise);
        case FillMethod::None:
            break;
    }
    return shape;
}

}  // namespace engine
