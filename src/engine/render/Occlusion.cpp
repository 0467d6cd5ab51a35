/*
 * Removes sprites that can't be seen because one opaque area drawn later contains them. DropHidden
 * walks the list from the last command to the first, gathering covers as it goes, then copies what
 * is left in drawing order.
 */
#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "engine/core/CanvasSize.h"

namespace engine {

namespace {

// A few large covers are all a screen has (a panel, a full-screen backdrop);
// small ones would cost more to test than they save.
constexpr std::size_t kMostCovers = 8;
constexpr float kSmallestCover = kCanvasWidth * kCanvasHeight / 32.0f;

float Area(const CanvasRect& r) { return std::max(0.0f, r.max.x - r.min.x) * std::max(0.0f, r.max.y - r.min.y); }

}  // namespace

// The upright box around the turned one: 100 by 20 turned 90 degrees has half extents of 10 and
// 50.
CanvasRect Bounds(const DrawBox& box) {
    float rad = box.angle * 0.017453292f;
    float c = std::fabs(std::cos(rad));
    float s = std::fabs(std::sin(rad));
    Vec2 half{(box.size.x * c + box.size.y * s) * 0.5f, (box.size.x * s + box.size.y * c) * 0.5f};
    return {box.center - half, box.center + half};
}

bool MayCover(const SpriteDraw& sprite) {
    return sprite.color.a == 255 && sprite.box.angle == 0.0f &&
           (sprite.fill == FillMethod::None || sprite.fillAmount >= 1.0f);
}

// `out` is cleared before `list` is read, so the two must be different lists.
std::size_t DropHidden(const DrawList& list, const OpaqueArea& opaqueArea, DrawList& out, std::size_t counted) {
    out.clear = list.clear;
    out.commands.clear();
    std::vector<CanvasRect> covers;
    std::vector<bool> hidden(list.commands.size(), false);
    for (std::size_t i = list.commands.size(); i-- > 0;) {
        const auto* sprite = std::get_if<SpriteDraw>(&list.commands[i]);
        if (!sprite) continue;
        CanvasRect bounds = Bounds(sprite->box);
        // One cover must hold the whole sprite; two that hide it only together don't count. A
        // hidden sprite needn't become a cover, as the one over it reaches further.
        if (std::any_of(covers.begin(), covers.end(), [&](const CanvasRect& c) { return c.Contains(bounds); })) {
            hidden[i] = true;
            continue;
        }
        // The cheap tests come first, so opaqueArea is asked only about sprites that could
        // qualify.
        if (!MayCover(*sprite) || covers.size() >= kMostCovers || Area(bounds) < kSmallestCover) continue;
        if (auto cover = opaqueArea(*sprite); cover && Area(*cover) >= kSmallestCover) covers.push_back(*cover);
    }
    std::size_t keptOfCounted = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        if (hidden[i]) continue;
        out.commands.push_back(list.commands[i]);
        if (i < counted) ++keptOfCounted;
    }
    return keptOfCounted;
}

}  // namespace engine
