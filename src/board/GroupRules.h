// Which pieces a tap removes, whether any tap is left, and which group the
// idle hint marks.
#pragma once

#include <vector>

#include "board/ColourGrid.h"

namespace GroupRules {

// The connected cells of one colour around `start`, side by side only: the
// start first, then outwards by distance, neighbours taken left, up, right,
// down (the order the pieces pop in). Empty for an empty or outside cell.
std::vector<Cell> GroupAt(const ColourGrid& grid, Cell start);

// True while some group has two or more pieces.
bool HasMove(const ColourGrid& grid);

// The largest group, the first in row order among equals, in GroupAt's order
// from its first cell; empty when no group has two pieces.
std::vector<Cell> HintGroup(const ColourGrid& grid);

}  // namespace GroupRules
