// A picture scaled and faded onto an opaque 32-bit target, for the software
// renderer. SDL has no fast path for either: it resamples into a fresh surface
// each draw, then blends every pixel with its alpha modulated in a general
// loop, which made a few dozen growing, fading bursts cost twice a whole board.
// This does both in one pass, bilinear about pixel centres as
// SDL_SoftStretchLinear is, and leaves out the pixels whose four samples are
// all transparent (most of a burst's box), whole runs of them at once when the
// rows' visible extents are known. Free of SDL, so it is tested alone.
#pragma once

#include <cstdint>
#include <vector>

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

// The columns of one row of a picture from the first pixel that is not
// wholly transparent to past the last; from == to when there is none.
struct RowExtent {
    std::uint16_t from = 0;
    std::uint16_t to = 0;
};

// Each row's extent, for a picture with alpha (at most 65535 pixels wide).
std::vector<RowExtent> VisibleRows(const std::uint32_t* pixels, int pitch, int w, int h);

struct BlendSource {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
    PixelRect part;       // the part of the picture drawn
    bool opaque = false;  // no alpha: its top byte is padding
    bool flipX = false;   // mirrored
    const RowExtent* visibleRows = nullptr;  // of the whole picture, if known: the rest is left out at once
};

// Draws `source.part` stretched to `to`, with its alpha times `alpha` / 255,
// over `target` within `clip`. Clipping cuts pixels off; it never shifts the samples.
void BlendPicture(const BlendSource& source, const PixelView& target, const PixelRect& to, const PixelRect& clip,
                  std::uint8_t alpha);

}  // namespace engine
