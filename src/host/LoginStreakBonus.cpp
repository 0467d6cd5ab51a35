/*
 * Pure step tables over the streak's count, and the coin sum built on them.
 */
#include "host/LoginStreakBonus.h"

#include <cmath>

namespace RewardTexts {

LoginTarget TargetFor(int loginCount) {
    if (loginCount < 2) return {5, 2};
    if (loginCount < 4) return {10, 4};
    return {15, 7};
}

int BonusPercent(int loginCount) {
    if (loginCount < 2) return 0;
    if (loginCount < 4) return 5;
    if (loginCount < 7) return 10;
    return 15;
}

int WithBonus(int coins, int loginCount) {
    // 30 coins at a count of 2 make 31.5, which lround takes to 32.
    return static_cast<int>(std::lround(coins * (100.0 + BonusPercent(loginCount)) / 100.0));
}

}  // namespace RewardTexts
