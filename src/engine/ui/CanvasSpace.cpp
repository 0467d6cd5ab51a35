#include "engine/ui/CanvasSpace.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Placement PlaceOnCanvas(const Node& node, const Affine2& world, float alpha) {
    Vec2 size = node.Size();
    Vec2 centre = world.Apply(node.RectMin() + size * 0.5f);
    // A mirroring transform is drawn as a flipped picture; taking the mirror
    // out of the x axis first keeps the rotation what it looks like.
    bool flip = world.a * world.d - world.b * world.c < 0.0f;
    float ax = flip ? -world.a : world.a;
    float cx = flip ? -world.c : world.c;
    float degrees = std::atan2(cx, ax) * 57.29578f;
    Vec2 factors = world.ScaleFactors();

    Placement p;
    p.box.center = WorldToCanvas(centre);
    p.box.size = {size.x * factors.x, size.y * factors.y};
    p.box.angle = degrees == 0.0f ? 0.0f : -degrees;
    p.scale = factors.y;
    p.flipX = flip;
    p.alpha = alpha;
    return p;
}

bool RectContains(const Node& node, const Affine2& world, Vec2 worldPoint) {
    auto inverse = world.Inverse();
    if (!inverse) return false;  // scaled to nothing
    Vec2 local = inverse->Apply(worldPoint);
    Vec2 min = node.RectMin();
    Vec2 size = node.Size();
    return local.x >= min.x && local.x <= min.x + size.x && local.y >= min.y && local.y <= min.y + size.y;
}

}  // namespace engine
