#include "engine/render/TurnedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/PixelOver.h"

namespace engine {

namespace {

// Where along a row, starting at `at` and stepping `step`, a coordinate lies
// within [0, limit): the steps from `from` to `to`, widened by one each side
// (the samples are checked again).
void Within(float at, float step, float limit, float& from, float& to) {
    if (step == 0.0f) {
        if (at < 0.0f || at >= limit) from = to;
        return;
    }
    float a = (0.0f - at) / step;
    float b = (limit - at) / step;
    if (a > b) std::swap(a, b);
    from = std::max(from, std::floor(a) - 1.0f);
    to = std::min(to, std::ceil(b) + 1.0f);
}

}  // namespace

void BlendTurnedPicture(const TurnSource& source, const Turn& turn, const PixelView& target, const PixelRect& clip,
                        std::uint8_t alpha) {
    const PixelSize size = source.size;
    if (size.w <= 0 || size.h <= 0 || turn.drawn.x <= 0.0f || turn.drawn.y <= 0.0f || alpha == 0) return;
    const float radians = turn.degrees * 0.017453292f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const float reachX = std::fabs(turn.drawn.x * 0.5f * cs) + std::fabs(turn.drawn.y * 0.5f * sn);
    const float reachY = std::fabs(turn.drawn.x * 0.5f * sn) + std::fabs(turn.drawn.y * 0.5f * cs);
    const int x0 = std::max({clip.x, 0, static_cast<int>(std::floor(turn.centre.x - reachX))});
    const int y0 = std::max({clip.y, 0, static_cast<int>(std::floor(turn.centre.y - reachY))});
    const int x1 = std::min({clip.x + clip.w, target.w, static_cast<int>(std::ceil(turn.centre.x + reachX))});
    const int y1 = std::min({clip.y + clip.h, target.h, static_cast<int>(std::ceil(turn.centre.y + reachY))});
    if (x1 <= x0 || y1 <= y0) return;
    // A target pixel's centre turned back into the picture: (dx, dy) about the centre becomes
    // (dx cs + dy sn, -dx sn + dy cs), then scaled to texels. Each row is reckoned from column 0,
    // not from the clip's edge, so where the clip begins does not move the samples.
    const float texelsX = static_cast<float>(size.w) / turn.drawn.x * (turn.flipX ? -1.0f : 1.0f);
    const float texelsY = static_cast<float>(size.h) / turn.drawn.y;
    const float midX = static_cast<float>(size.w) * 0.5f;
    const float midY = static_cast<float>(size.h) * 0.5f;
    // Texels in 16.16 fixed point: stepped by whole adds from column 0, so exact wherever a row is begun.
    constexpr float kOne = 65536.0f;
    const auto du = static_cast<std::int64_t>(std::lround(cs * texelsX * kOne));
    const auto dv = static_cast<std::int64_t>(std::lround(-sn * texelsY * kOne));
    const auto* texels = reinterpret_cast<const std::uint8_t*>(source.pixels);
    const std::int64_t wide = static_cast<std::int64_t>(size.w) << 16;
    const std::int64_t high = static_cast<std::int64_t>(size.h) << 16;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) + y * target.pitch);
        const float dy = static_cast<float>(y) + 0.5f - turn.centre.y;
        const float dx = 0.5f - turn.centre.x;
        const auto u0 = static_cast<std::int64_t>(std::lround(((dx * cs + dy * sn) * texelsX + midX) * kOne));
        const auto v0 = static_cast<std::int64_t>(std::lround(((-dx * sn + dy * cs) * texelsY + midY) * kOne));
        float from = static_cast<float>(x0);
        float to = static_cast<float>(x1);
        Within(static_cast<float>(u0) / kOne, static_cast<float>(du) / kOne, static_cast<float>(size.w), from, to);
        Within(static_cast<float>(v0) / kOne, static_cast<float>(dv) / kOne, static_cast<float>(size.h), from, to);
        const int first = static_cast<int>(from);
        std::int64_t u = u0 + first * du;
        std::int64_t v = v0 + first * dv;
        for (int x = first; x < static_cast<int>(to); ++x, u += du, v += dv) {
            if (u < 0 || v < 0 || u >= wide || v >= high) continue;
            const std::uint32_t texel =
                reinterpret_cast<const std::uint32_t*>(texels + (v >> 16) * source.pitch)[u >> 16];
            const std::uint32_t a = source.opaque ? alpha : ((texel >> 24) * alpha + 127) / 255;
            if (a == 0) continue;
            row[x] = a == 255 ? (row[x] & 0xFF000000u) | (texel & 0x00FFFFFFu) : Over(texel, row[x], a);
        }
    }
}

float VisibleRadius(const std::vector<RowExtent>& visibleRows, PixelSize size) {
    const float midX = static_cast<float>(size.w) * 0.5f;
    const float midY = static_cast<float>(size.h) * 0.5f;
    float farthest = 0.0f;
    for (std::size_t y = 0; y < visibleRows.size(); ++y) {
        const RowExtent& row = visibleRows[y];
        if (row.from >= row.to) continue;
        // The row's farthest corners.
        float dy = std::max(std::fabs(static_cast<float>(y) - midY), std::fabs(static_cast<float>(y + 1) - midY));
        float dx = std::max(std::fabs(static_cast<float>(row.from) - midX), std::fabs(static_cast<float>(row.to) - midX));
        farthest = std::max(farthest, dx * dx + dy * dy);
    }
    return std::sqrt(farthest);
}

}  // namespace engine
