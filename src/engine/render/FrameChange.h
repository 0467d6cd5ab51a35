// How much a frame differs from the one on screen, as a viewer would see it.
// A window presents a frame only when the difference shows: a slow animation
// (a pulse that moves a fraction of a pixel and a few colour levels a frame)
// is then presented at the few frames a second it needs, while anything that
// moves, appears or changes its picture or text is presented at once.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"

namespace engine {

enum class FrameChange {
    None,    // equal
    Slight,  // only positions, sizes, angles, fills and colours, each by less than shows
    Visible,
};

// `pixelsPerUnit`: target pixels per canvas pixel (the letterbox's scale).
FrameChange CompareFrames(const DrawList& shown, const DrawList& next, float pixelsPerUnit);

// Where a command may paint: a picture's box; a text's box grown to hold any glyph it has.
CanvasRect Reach(const DrawCommand& command);

// The parts of the canvas to draw again for `next`, whose change shows, over
// `shown` on screen: every picture that changed visibly, where it was and
// where it is, merged into a few areas (see AreaMerge.h). A slight change
// waits, so a slow turn is not drawn again at every step of a fast scroll or
// of a small wobble inside it. `onScreen` gets what the screen then shows, and
// what the areas are drawn from: `next`, with the waiting commands as in
// `shown`. Empty when nothing
// changed; nullopt (all of `next` to draw) when the change has no such bounds
// (pictures added or taken away, another background colour). `reach`: where
// a command may paint, Reach or tighter.
using ReachOfCommand = std::function<CanvasRect(const DrawCommand&)>;
std::optional<std::vector<CanvasRect>> ChangedAreas(const DrawList& shown, const DrawList& next, float pixelsPerUnit,
                                                    DrawList& onScreen, const ReachOfCommand& reach = Reach);

}  // namespace engine
