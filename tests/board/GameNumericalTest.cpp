#include <gtest/gtest.h>

#include "board/GameNumerical.h"

TEST(GameNumerical, TargetTableAndFormulaFromLevel25) {
    struct Case { int level; float target; };
    for (Case c : {Case{1, 1000}, {4, 4200}, {9, 10000}, {14, 15200}, {17, 18800}, {20, 22200}, {24, 27000},
                   {25, 1200 * 25 - 1800}, {26, 29400}, {100, 118200}}) {
        EXPECT_EQ(GameNumerical::GetFinishScore(c.level), c.target) << "level " << c.level;
    }
}

TEST(GameNumerical, PieceScoresAddUpToGroupScores) {
    auto group = [](int n) { int s = 0; for (int k = 1; k <= n; ++k) s += GameNumerical::GetStarScore(k); return s; };
    EXPECT_EQ(group(2), 20);
    EXPECT_EQ(group(5), 125);
    EXPECT_EQ(group(10), 375);
}
