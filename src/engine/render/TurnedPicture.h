// A picture turned about its centre, blended straight from its pixels into
// the target with nearest sampling, only where a clip needs it. SDL's
// software renderer turns a picture by making a smoothed turned copy on every
// draw, or samples triangles pixel by pixel; either, or even a turned copy of
// our own blitted by SDL, costs several times more for a large picture (a
// dialog's light that keeps turning).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PictureBlend.h"
#include "engine/render/RasterSizer.h"

namespace engine {

// `pixels`: the picture, 32 bits a pixel, `pitch` bytes a row; ARGB, or RGB
// with its top byte ignored when `opaque`.
struct TurnSource {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
    PixelSize size;
    bool opaque = false;
};

// Drawn `drawn` target pixels large about `centre`, turned `degrees` clockwise, mirrored first when `flipX`.
struct Turn {
    Vec2 centre;
    Vec2 drawn;
    float degrees = 0.0f;
    bool flipX = false;
};

// Blends the turned picture, its alpha times `alpha` / 255, over `target`
// within `clip`. Each target pixel takes the picture's pixel its centre turns
// back onto, whatever the clip: a frame drawn in parts matches it drawn whole.
void BlendTurnedPicture(const TurnSource& source, const Turn& turn, const PixelView& target, const PixelRect& clip,
                        std::uint8_t alpha);

// How far from its centre a picture of `size` paints, in its pixels, by its
// rows' visible extents: however it turns, it paints nothing further out. A
// light's rays within its circle reach far less than its turned box's corners.
float VisibleRadius(const std::vector<RowExtent>& visibleRows, PixelSize size);

}  // namespace engine
