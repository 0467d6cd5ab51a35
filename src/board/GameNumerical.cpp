/*
 * Works out targets, points and bonuses from one table and a few formulas, with no state kept
 * between calls.
 */
#include "board/GameNumerical.h"

#include <array>

namespace GameNumerical {

namespace {
constexpr std::array<int, 24> kTargets = {1000,  2000,  3000,  4200,  5400,  6600,  7800,  9000,
                                          10000, 11000, 12000, 13000, 14000, 15200, 16400, 17600,
                                          18800, 20000, 21200, 22200, 23400, 24600, 25800, 27000};
}

float GetFinishScore(int level) {
    if (level < 1) level = 1;  // levels start at 1
    if (level <= static_cast<int>(kTargets.size())) return static_cast<float>(kTargets[static_cast<std::size_t>(level - 1)]);
    // Carries on past the table in steps of 1200: level 24 is 27000 there, and level 25 gives
    // 30000 - 1800 = 28200.
    return static_cast<float>(1200.0 * level - 1800.0);  // no int overflow, whatever the level
}

// Gives 5, 15, 25, 35, 45, then 50 for each further piece; a group of three earns 5 + 15 + 25 =
// 45.
int GetStarScore(int k) { return k <= 5 ? 10 * k - 5 : 50; }

int GetRemovalScore(int pieces) {
    int points = 0;
    for (int k = 1; k <= pieces; ++k) points += GetStarScore(k);
    return points;
}

int GetEndBonus(int count, bool specialLevel) {
    if (count >= 20) return 0;
    // Normally 0 left gives 2000 and 19 left gives 100.
    return specialLevel ? 2000 : 2000 - 100 * count;
}

}  // namespace GameNumerical
