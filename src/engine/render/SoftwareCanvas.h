// The software renderer's target, drawn into directly for what SDL's own
// software blits do slowly: pictures and texts scaled, faded or mirrored
// (see PictureBlend), turned (see TurnedPicture), and blended fills. SDL's queued drawing is flushed first, so the order
// of a frame's draws holds.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PictureBlend.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TurnedPicture.h"

struct SDL_Window;

namespace engine {

class SoftwareCanvas {
public:
    // Draws into the window's surface, or without a window into `offscreen`.
    SoftwareCanvas(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* offscreen);

    // A texture of `surface` that Blend can read: a streaming one, which in
    // software is a plain surface, so it costs no more than a static one.
    static SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface& surface);

    void SetClip(const PixelRect& clip) { clip_ = clip; }

    // Draws `part` of a readable texture (`opaque`: without alpha) at the box
    // from `topLeft` of `size`, in SDL's own whole pixels (it truncates), with
    // its alpha times `alpha` / 255. `visibleRows`, kept by the caller with
    // the texture (a row each), are found here when it is first blended; most
    // textures never are. False, drawing nothing, when the texture is not
    // readable or the target's format is not 32-bit RGB.
    bool Blend(SDL_Texture* texture, bool opaque, std::vector<RowExtent>& visibleRows, const PixelRect& part,
               Vec2 topLeft, Vec2 size, bool flipX, std::uint8_t alpha);

    // Fills the part of `rect` within the clip with `color` blended by its alpha (a dialog's dim):
    // SDL's blended fill goes pixel by pixel, several times slower. False, drawing nothing, as Blend.
    bool FillBlended(const PixelRect& rect, Color color);

    // Draws a readable texture of `size` turned (see TurnedPicture), its alpha
    // times `alpha` / 255; `visibleRows` as Blend's. False, drawing nothing, as Blend.
    bool BlendTurned(SDL_Texture* texture, bool opaque, std::vector<RowExtent>& visibleRows, PixelSize size,
                     const Turn& turn, std::uint8_t alpha);

private:
    // The target's pixels when they are 32-bit RGB, SDL's queued drawing flushed; null otherwise.
    SDL_Surface* Target();
    // Calls `draw` with a texture's pixels and the target's, both locked; a
    // picture with alpha has its rows' visible runs found on its first use.
    bool WithPixels(SDL_Texture* texture, bool opaque, std::vector<RowExtent>& visibleRows,
                    const std::function<void(const std::uint32_t* pixels, int pitch, const PixelView& target)>& draw);

    SDL_Renderer* renderer_;
    SDL_Window* window_;
    SDL_Surface* offscreen_;
    PixelRect clip_;
};

}  // namespace engine
