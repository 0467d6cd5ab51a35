#include "engine/render/PictureBlend.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

namespace {

constexpr std::uint32_t kLanes = 0x00FF00FFu;  // two 8-bit channels, each with 8 bits of headroom

// Where a target pixel samples the source along one axis: the two source
// pixels about its centre and the weight (0..255) of the second.
struct Sample {
    int first;
    int second;
    std::uint32_t weight;
};

Sample SampleAt(int index, int sourceLength, int targetLength) {
    // 16.16 fixed point, pixel centres mapped onto pixel centres.
    const std::int64_t step = (std::int64_t{sourceLength} << 16) / targetLength;
    const std::int64_t at = step / 2 - 0x8000 + step * index;
    if (at <= 0) return {0, 0, 0};
    int first = static_cast<int>(at >> 16);
    if (first >= sourceLength - 1) return {sourceLength - 1, sourceLength - 1, 0};
    return {first, first + 1, static_cast<std::uint32_t>((at >> 8) & 0xFF)};
}

// Both lanes of `a` towards those of `b` by weight / 256.
std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    return ((a * (256 - weight) + b * weight) >> 8) & kLanes;
}

// x / 255 in each 16-bit lane, rounded down as SDL's blits do.
std::uint32_t DivideBy255(std::uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

const std::uint32_t* Row(const BlendSource& source, int y) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(source.pixels);
    return reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * source.pitch);
}

}  // namespace

void BlendPicture(const BlendSource& source, const PixelView& target, const PixelRect& to, const PixelRect& clip,
                  std::uint8_t alpha) {
    const PixelRect& part = source.part;
    if (alpha == 0 || part.w <= 0 || part.h <= 0 || to.w <= 0 || to.h <= 0) return;
    const int left = std::max({to.x, clip.x, 0});
    const int right = std::min({to.x + to.w, clip.x + clip.w, target.w});
    const int top = std::max({to.y, clip.y, 0});
    const int bottom = std::min({to.y + to.h, clip.y + clip.h, target.h});
    if (left >= right || top >= bottom) return;

    std::vector<Sample> columns(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x) {
        int along = x - to.x;
        // Mirrored, a pixel shows what its mirror image would unmirrored.
        Sample s = SampleAt(source.flipX ? to.w - 1 - along : along, part.w, to.w);
        columns[static_cast<std::size_t>(x - left)] = {s.first + part.x, s.second + part.x, s.weight};
    }
    const std::uint32_t padding = source.opaque ? 0xFF000000u : 0u;
    auto* targetBytes = reinterpret_cast<unsigned char*>(target.pixels);
    for (int y = top; y < bottom; ++y) {
        Sample rows = SampleAt(y - to.y, part.h, to.h);
        const std::uint32_t* upper = Row(source, rows.first + part.y);
        const std::uint32_t* lower = Row(source, rows.second + part.y);
        auto* out = reinterpret_cast<std::uint32_t*>(targetBytes + static_cast<std::ptrdiff_t>(y) * target.pitch);
        for (int x = left; x < right; ++x) {
            const Sample& c = columns[static_cast<std::size_t>(x - left)];
            std::uint32_t p00 = upper[c.first] | padding;
            std::uint32_t p01 = upper[c.second] | padding;
            std::uint32_t p10 = lower[c.first] | padding;
            std::uint32_t p11 = lower[c.second] | padding;
            if (((p00 | p01 | p10 | p11) >> 24) == 0) continue;  // wholly transparent here
            std::uint32_t rb = Lerp(Lerp(p00 & kLanes, p01 & kLanes, c.weight),
                                    Lerp(p10 & kLanes, p11 & kLanes, c.weight), rows.weight);
            std::uint32_t ag = Lerp(Lerp((p00 >> 8) & kLanes, (p01 >> 8) & kLanes, c.weight),
                                    Lerp((p10 >> 8) & kLanes, (p11 >> 8) & kLanes, c.weight), rows.weight);
            std::uint32_t a = DivideBy255((ag >> 16) * alpha) & 0xFF;
            if (a == 0) continue;
            std::uint32_t under = out[x];
            // As SDL blends: the picture's share and what shows through, each rounded down.
            std::uint32_t blendedRb = DivideBy255(rb * a) + DivideBy255((under & kLanes) * (255 - a));
            std::uint32_t blendedG = DivideBy255((ag & 0xFF) * a) + DivideBy255(((under >> 8) & 0xFF) * (255 - a));
            out[x] = (under & 0xFF000000u) | blendedRb | (blendedG << 8);
        }
    }
}

}  // namespace engine
