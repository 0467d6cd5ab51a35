#include "engine/render/TurnedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

TurnedPicture TurnPicture(const std::uint32_t* pixels, int pitch, PixelSize size, bool opaque, Vec2 centre, Vec2 drawn,
                          float degrees, bool flipX, const PixelRect& clip) {
    const float radians = degrees * 0.017453292f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const float halfW = drawn.x * 0.5f;
    const float halfH = drawn.y * 0.5f;
    const float reachX = std::fabs(halfW * cs) + std::fabs(halfH * sn);
    const float reachY = std::fabs(halfW * sn) + std::fabs(halfH * cs);
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(centre.x - reachX)));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(centre.y - reachY)));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(centre.x + reachX)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(centre.y + reachY)));
    TurnedPicture turned;
    if (x1 <= x0 || y1 <= y0 || size.w <= 0 || size.h <= 0 || drawn.x <= 0.0f || drawn.y <= 0.0f) return turned;
    turned.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!turned.surface) return turned;
    turned.x = x0;
    turned.y = y0;
    // A target pixel's centre turned back into the picture: (dx, dy) about the centre becomes
    // (dx cs + dy sn, -dx sn + dy cs), then scaled to texels.
    const float texelsX = static_cast<float>(size.w) / drawn.x * (flipX ? -1.0f : 1.0f);
    const float texelsY = static_cast<float>(size.h) / drawn.y;
    const float midX = static_cast<float>(size.w) * 0.5f;
    const float midY = static_cast<float>(size.h) * 0.5f;
    const std::uint32_t alpha = opaque ? 0xFF000000u : 0u;
    const auto* source = reinterpret_cast<const std::uint8_t*>(pixels);
    SDL_Surface& out = *turned.surface;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out.pixels) + (y - y0) * out.pitch);
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        const float dx = static_cast<float>(x0) + 0.5f - centre.x;
        float u = (dx * cs + dy * sn) * texelsX + midX;
        float v = (-dx * sn + dy * cs) * texelsY + midY;
        const float du = cs * texelsX;
        const float dv = -sn * texelsY;
        for (int x = 0; x < x1 - x0; ++x, u += du, v += dv) {
            if (u < 0.0f || v < 0.0f || u >= static_cast<float>(size.w) || v >= static_cast<float>(size.h)) {
                row[x] = 0;
                continue;
            }
            const auto* texels = reinterpret_cast<const std::uint32_t*>(source + static_cast<int>(v) * pitch);
            row[x] = texels[static_cast<int>(u)] | alpha;
        }
    }
    return turned;
}

}  // namespace engine
