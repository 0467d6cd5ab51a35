// The game's numbers: the target score of a level and the points of a removed piece.
#pragma once

namespace GameNumerical {

// The running total to reach by the end of `level` (1-based).
float GetFinishScore(int level);

// Points of the k-th piece (1-based) removed from one group.
int GetStarScore(int k);
// Points of a whole group of `pieces` removed at once.
int GetRemovalScore(int pieces);

// The end-of-level bonus for `count` pieces left (a special level skips the countdown).
int GetEndBonus(int count, bool specialLevel);

}  // namespace GameNumerical
