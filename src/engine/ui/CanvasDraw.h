// Records a scene tree into a draw list: depth first in child order, so later
// siblings and children draw on top; inactive nodes, disabled graphics and
// subtrees faded out by their CanvasGroups are skipped. Runs every frame, so it
// reuses the list's command storage instead of rebuilding it.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Node;

// Replaces `out`'s commands with what the tree under `root` draws.
void DrawScene(const Node& root, DrawList& out);

}  // namespace engine
