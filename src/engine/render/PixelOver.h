// One pixel blended over another, as the software renderer's own drawing
// does it: two channels at a time in one 32-bit word, each divided by 255
// exactly rounded, the target's top byte kept.
#pragma once

#include <cstdint>

namespace engine {

// `source`'s colour at `alpha` (0 to 255) over `target`, both 0x..RRGGBB.
inline std::uint32_t Over(std::uint32_t source, std::uint32_t target, std::uint32_t alpha) {
    const std::uint32_t keep = 255 - alpha;
    std::uint32_t rb = (source & 0x00FF00FFu) * alpha + (target & 0x00FF00FFu) * keep + 0x00800080u;
    std::uint32_t g = (source & 0x0000FF00u) * alpha + (target & 0x0000FF00u) * keep + 0x00008000u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = ((g + (g >> 8)) >> 8) & 0x0000FF00u;
    return (target & 0xFF000000u) | rb | g;
}

}  // namespace engine
