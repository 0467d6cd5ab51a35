/*
 * Checks the scoring rules as plain functions of numbers, with no game running: the score a level
 * asks for, the points of the pieces in a group, and the bonus for pieces left at the end.
 */
#include <gtest/gtest.h>

#include "board/GameNumerical.h"

TEST(GameNumerical, TargetTableAndFormulaFromLevel25) {
    struct Case { int level; float target; };
    // From level 25 the target is 1200 * level - 1800; level 1 would get -600 from that, so low
    // levels need their own values.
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

TEST(GameNumerical, TheEndBonusShrinksWithThePiecesLeftUnlessTheLevelIsSpecial) {
    struct Case { int count; bool special; int bonus; };
    // Each piece left costs 100 of 2000; a special level keeps it whole up to 19 pieces.
    for (Case c : {Case{0, false, 2000}, {1, false, 1900}, {7, false, 1300}, {19, false, 100}, {20, false, 0},
                   {7, true, 2000}, {19, true, 2000}, {20, true, 0}}) {
        EXPECT_EQ(GameNumerical::GetEndBonus(c.count, c.special), c.bonus) << c.count << (c.special ? " special" : "");
    }
}

TEST(GameNumerical, TargetsOfHugeLevelsDoNotOverflow) {
    EXPECT_EQ(GameNumerical::GetFinishScore(1000000), 1199998200.0f);
    // 1200 * 2000000 is 2.4 billion, more than a 32-bit int holds.
    EXPECT_GT(GameNumerical::GetFinishScore(2000000), 0.0f) << "no int overflow, whatever the level";
}
