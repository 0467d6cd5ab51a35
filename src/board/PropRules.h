// What the props do to the board, apart from how it is shown: the bomb's
// colour, the hammer's aim, the shuffle's pairs and the chooser's colours.
// Draws come from the random service passed in, so a seeded game replays.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/ColourGrid.h"

namespace engine {
class Random;
}

namespace PropRules {

// The colour the bomb removes: the most common one, ties to the first of
// green, yellow, blue, purple, red; null on an empty board.
std::optional<int> BombColour(const ColourGrid& grid);
// The cells of `colour`, bottom row first, each row from the left (the bomb's order).
std::vector<Cell> CellsOfColour(const ColourGrid& grid, int colour);

// Where the hammer first aims: a random piece, from the upper six rows only
// before the guidance while they hold one; null on an empty board.
std::optional<Cell> HammerAim(const ColourGrid& grid, bool beforeGuidance, engine::Random& rng);
// Any piece, each alike (the colour change's first pick); null on an empty board.
std::optional<Cell> RandomPiece(const ColourGrid& grid, engine::Random& rng);

// The shuffle's swaps: the first piece left in row order with a random other,
// until at most one piece is left. No cell is in two pairs.
std::vector<std::pair<Cell, Cell>> ShufflePairs(const ColourGrid& grid, engine::Random& rng);

// How many colours the chooser's palette has: all five in the first game, then
// three up to level 4 and four up to level 10.
int PaletteSize(bool firstGame, int level);
// The colours offered for a piece of `pieceColour`: the palette's but its own.
std::vector<int> OfferedColours(int paletteSize, int pieceColour);

}  // namespace PropRules
