// A picture turned about its centre, made straight from its pixels with
// nearest sampling, only where a clip needs it. SDL's software renderer turns
// a picture by making a smoothed turned copy on every draw, or samples
// triangles pixel by pixel; either costs several times more for a large
// picture (a dialog's light that keeps turning).
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/PictureBlend.h"
#include "engine/render/RasterSizer.h"
#include "engine/render/SdlHandles.h"

namespace engine {

struct TurnedPicture {
    SurfacePtr surface;  // ARGB8888; null when nothing of it lies in the clip
    int x = 0;           // where its top-left pixel lands
    int y = 0;
};

// `pixels`: the picture, 32 bits a pixel, `pitch` bytes a row; ARGB, or RGB
// with its top byte ignored when `opaque`. It is drawn `drawn` target pixels
// large about `centre`, turned `degrees` clockwise, mirrored first when `flipX`.
TurnedPicture TurnPicture(const std::uint32_t* pixels, int pitch, PixelSize size, bool opaque, Vec2 centre, Vec2 drawn,
                          float degrees, bool flipX, const PixelRect& clip);

}  // namespace engine
