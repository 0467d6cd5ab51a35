/*
 * Chooses the size to rasterise an asset at: exactly as drawn while its size is steady, a coarser
 * ladder step while it changes. Request records each use in current_ and judges it against
 * previous_, the sorted uses of the frame before. BeginFrame must run between frames, as it turns
 * the one list into the other.
 */
#include "engine/render/RasterSizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RasterSizer::BeginFrame(bool still) {
    still_ = still;
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    changing_.clear();
    // The uses of one asset in a sorted list, from `from` on.
    auto ofAsset = [](std::vector<Use>::const_iterator from, std::vector<Use>::const_iterator end, int asset) {
        // Recorded sides are at least 1, so a 0 x 0 use sorts before all real ones of its asset.
        auto first = std::lower_bound(from, end, Use{asset, PixelSize{0, 0}});
        auto last = std::find_if(first, end, [asset](const Use& use) { return use.asset != asset; });
        return std::pair{first, last};
    };
    for (auto at = current_.cbegin(); at != current_.cend();) {
        auto [first, last] = ofAsset(at, current_.cend(), at->asset);
        auto [before, beforeEnd] = ofAsset(previous_.cbegin(), previous_.cend(), at->asset);
        bool several = last - first > 1;
        // Catches an asset going from sizes {10, 12} to {12, 14}: the 12 was there before, yet the
        // set is moving.
        if (several && before != beforeEnd && !std::equal(first, last, before, beforeEnd)) {
            // Assets are visited in ascending order, so changing_ is already sorted for the binary
            // search in Request.
            changing_.push_back(at->asset);
        }
        at = last;
    }
    std::swap(previous_, current_);
    current_.clear();
}

PixelSize RasterSizer::Clamp(PixelSize s) {
    return {std::clamp(s.w, 1, kMaxSide), std::clamp(s.h, 1, kMaxSide)};
}

PixelSize RasterSizer::Request(int asset, PixelSize drawn) {
    drawn = Clamp(drawn);
    current_.push_back({asset, drawn});
    auto first = std::lower_bound(previous_.begin(), previous_.end(), Use{asset, PixelSize{0, 0}});
    bool drawnBefore = first != previous_.end() && first->asset == asset;
    // A first appearance counts as steady and gets its exact size.
    bool resized = !still_ && drawnBefore &&
                   (!std::binary_search(first, previous_.end(), Use{asset, drawn}) ||
                    std::binary_search(changing_.begin(), changing_.end(), asset));
    return resized ? LadderStep(drawn) : drawn;
}

bool RasterSizer::InMotion(int asset, PixelSize drawn) const {
    if (still_) return false;
    drawn = Clamp(drawn);
    auto first = std::lower_bound(previous_.begin(), previous_.end(), Use{asset, PixelSize{0, 0}});
    for (auto it = first; it != previous_.end() && it->asset == asset; ++it) {
        if (it->size != drawn) return true;
    }
    return false;
}

PixelSize RasterSizer::LadderStep(PixelSize drawn) {
    drawn = Clamp(drawn);
    constexpr double kStep = 1.189207115;  // 2^(1/4)
    int longSide = std::max(drawn.w, drawn.h);
    double rung = 8.0;
    while (rung < longSide) rung *= kStep;
    // For 100 x 50 the rungs climb from 8 to about 107.6, rounded up to 108; the factor 1.08 then
    // makes the short side 54.
    int step = std::min(static_cast<int>(std::ceil(rung)), kMaxSide);
    double factor = static_cast<double>(step) / longSide;
    auto scaled = [&](int side) { return static_cast<int>(std::lround(side * factor)); };
    return Clamp(drawn.w >= drawn.h ? PixelSize{step, scaled(drawn.h)} : PixelSize{scaled(drawn.w), step});
}

}  // namespace engine
