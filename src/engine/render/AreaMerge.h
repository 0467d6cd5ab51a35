// A frame's changes as a few rectangles to redraw, not one box around them
// all: a burst at the bottom of the board and the score at the top are two
// small areas, not nearly the whole screen.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Occlusion.h"

namespace engine {

// Each area costs a pass over the frame's commands and draws again what
// reaches more than one, so there are only a few.
constexpr std::size_t kMostChangedAreas = 8;

// `reaches` merged while two are about as cheap drawn as one (the box around
// both adds little to their own areas: they overlap or nearly touch); beyond
// kMostChangedAreas, the pair whose box adds the least is merged.
std::vector<CanvasRect> MergeAreas(const std::vector<CanvasRect>& reaches);

}  // namespace engine
