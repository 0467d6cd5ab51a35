// A picture scaled and faded onto an opaque 32-bit target, for the software
// renderer. SDL has no fast path for either: it resamples into a fresh surface
// each draw, then blends every pixel with its alpha modulated in a general
// loop, which made a few dozen growing, fading bursts cost twice a whole board.
// This does both in one pass, bilinear about pixel centres as
// SDL_SoftStretchLinear is, and leaves out the pixels whose four samples are
// all transparent (most of a burst's box). Free of SDL, so it is tested alone.
#pragma once

#include <cstdint>

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// 32-bit pixels, 0xAARRGGBB (the target's top byte is kept, never read); pitch in bytes.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int w = 0;
    int h = 0;
};

struct BlendSource {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
    PixelRect part;       // the part of the picture drawn
    bool opaque = false;  // no alpha: its top byte is padding
    bool flipX = false;   // mirrored
};

// Draws `source.part` stretched to `to`, with its alpha times `alpha` / 255,
// over `target` within `clip`. Clipping cuts pixels off; it never shifts the samples.
void BlendPicture(const BlendSource& source, const PixelView& target, const PixelRect& to, const PixelRect& clip,
                  std::uint8_t alpha);

}  // namespace engine
