/*
 * Writes pictures and fills straight into the target's memory, in between draws that SDL has
 * queued. A picture call goes through WithPixels, which gets the surface from Target, locks the
 * texture and hands both pixel blocks to a lambda that calls the blending code; FillBlended runs
 * its own loop on the same surface. All of them draw within clip_, so SetClip has to come before
 * the draw it is meant for.
 */
#include "engine/render/SoftwareCanvas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/PixelOver.h"

namespace engine {

SoftwareCanvas::SoftwareCanvas(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* offscreen)
    : renderer_(renderer), window_(window), offscreen_(offscreen) {}

SDL_Texture* SoftwareCanvas::ReadableTexture(SDL_Renderer* renderer, SDL_Surface& surface) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, surface.format->format, SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h);
    // The pixels are copied into the texture, so the surface may be freed afterwards.
    if (texture && SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // Blended by default, as SDL_CreateTextureFromSurface makes a picture with alpha.
    if (texture && surface.format->Amask != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Surface* SoftwareCanvas::Target() {
    // The window's surface is asked for on every call, because SDL replaces it when the window is
    // resized and a kept pointer would dangle.
    SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : offscreen_;
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0x00FF0000u ||
        surface->format->Bmask != 0x000000FFu) {
        return nullptr;
    }
    SDL_RenderFlush(renderer_);  // what was drawn before lands first
    return surface;
}

bool SoftwareCanvas::WithPixels(SDL_Texture* texture, bool opaque, std::vector<RowExtent>& visibleRows,
                                const std::function<void(const std::uint32_t*, int, const PixelView&)>& draw) {
    SDL_Surface* surface = Target();
    if (!surface) return false;
    void* pixels = nullptr;
    int pitch = 0;
    // Locking fails for a texture that is not a streaming one, which is how an unreadable one is
    // found out.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    // Empty rows mean not measured yet: the first blend scans the picture and later ones reuse the
    // result.
    if (!opaque && visibleRows.empty()) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        visibleRows = VisibleRows(static_cast<const std::uint32_t*>(pixels), pitch, w, h);
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    draw(static_cast<const std::uint32_t*>(pixels), pitch,
         PixelView{static_cast<std::uint32_t*>(surface->pixels), surface->pitch, surface->w, surface->h});
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UnlockTexture(texture);
    return true;
}

bool SoftwareCanvas::Blend(SDL_Texture* texture, bool opaque, std::vector<RowExtent>& visibleRows,
                           const PixelRect& part, Vec2 topLeft, Vec2 size, bool flipX, std::uint8_t alpha) {
    // The casts drop the fractions: an x of 10.9 with a width of 20.9 covers pixels 10 to 29.
    PixelRect to{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size.x),
                 static_cast<int>(size.y)};
    return WithPixels(texture, opaque, visibleRows, [&](const std::uint32_t* pixels, int pitch, const PixelView& view) {
        // The rows are looked at inside the lambda, after WithPixels has filled them, so even the
        // first blend has them.
        BlendSource source{pixels, pitch, part, opaque, flipX, visibleRows.empty() ? nullptr : visibleRows.data()};
        BlendPicture(source, view, to, clip_, alpha);
    });
}

bool SoftwareCanvas::FillBlended(const PixelRect& rect, Color color) {
    SDL_Surface* surface = Target();
    if (!surface) return false;
    // The loop below writes unchecked, so the rectangle is cut to the clip and the surface first.
    // From x 50, 100 wide, with a clip from 0 to 120, it fills columns 50 to 119. Without any
    // overlap the loops do not run and the result is still true.
    const int x0 = std::max({rect.x, clip_.x, 0});
    const int y0 = std::max({rect.y, clip_.y, 0});
    const int x1 = std::min({rect.x + rect.w, clip_.x + clip_.w, surface->w});
    const int y1 = std::min({rect.y + rect.h, clip_.y + clip_.h, surface->h});
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const std::uint32_t rgb = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = x0; x < x1; ++x) row[x] = Over(rgb, row[x], color.a);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

bool SoftwareCanvas::BlendTurned(SDL_Texture* texture, bool opaque, std::vector<RowExtent>& visibleRows,
                                 PixelSize size, const Turn& turn, std::uint8_t alpha) {
    return WithPixels(texture, opaque, visibleRows, [&](const std::uint32_t* pixels, int pitch, const PixelView& view) {
        BlendTurnedPicture({pixels, pitch, size, opaque}, turn, view, clip_, alpha);
    });
}

}  // namespace engine
