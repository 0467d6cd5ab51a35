#include "engine/render/AreaMerge.h"

namespace engine {

namespace {

// What an area of its own costs beyond its pixels, in canvas pixels: two
// boxes further apart than a strip of this much are drawn apart.
constexpr float kAreaOverhead = 64.0f * 64.0f;

float Area(const CanvasRect& r) { return (r.max.x - r.min.x) * (r.max.y - r.min.y); }

// What drawing the box around both adds to drawing each.
float MergeCost(const CanvasRect& a, const CanvasRect& b) { return Area(a.Union(b)) - Area(a) - Area(b); }

void Add(std::vector<CanvasRect>& areas, CanvasRect reach) {
    // A merged box may now be cheap to merge with another.
    for (std::size_t i = 0; i < areas.size();) {
        if (MergeCost(areas[i], reach) <= kAreaOverhead) {
            reach = reach.Union(areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(reach);
    if (areas.size() <= kMostChangedAreas) return;
    std::size_t first = 0;
    std::size_t second = 1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (MergeCost(areas[i], areas[j]) < MergeCost(areas[first], areas[second])) {
                first = i;
                second = j;
            }
        }
    }
    CanvasRect merged = areas[first].Union(areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
    Add(areas, merged);
}

}  // namespace

std::vector<CanvasRect> MergeAreas(const std::vector<CanvasRect>& reaches) {
    std::vector<CanvasRect> areas;
    for (const CanvasRect& reach : reaches) Add(areas, reach);
    return areas;
}

}  // namespace engine
