/*
 * Checks the rules for groups of equal neighbours on a 10 by 10 colour grid, without starting the
 * game. Small boards are written as rows of text, turned into a grid and compared with a group,
 * hint or move worked out by hand. Cells are {column, row} with row 9 at the bottom, and short row
 * lists fill the board from the bottom. Group results are compared as ordered lists, so a change
 * in search order fails even when the same cells are found. Random boards then tie the three rules
 * together by using GroupAt as the reference for the other two.
 */
#include <gtest/gtest.h>

#include "RulesGrid.h"
#include "board/GroupRules.h"
#include "engine/core/Random.h"

namespace {

using Cells = std::vector<Cell>;

// Subtracting 1 moves the lowest draw, 0, to -1, which stands for the empty cell, and the other
// draws to colours from 0 up.
ColourGrid RandomGrid(engine::Random& rng, int colours) {
    ColourGrid grid;
    for (auto& row : grid) {
        for (int& cell : row) cell = rng.Range(0, colours + 1) - 1;  // an empty cell as often as a colour
    }
    return grid;
}

}  // namespace

// The expected lists follow a breadth-first search. In the ring, the start {1, 7} adds {0, 7} and
// {2, 7}, each side then goes down one row in turn, and {1, 9} comes last although both sides
// reach it.
TEST(GroupRules, GroupAtPopsOutwardsLeftUpRightDown) {
    struct Case { const char* what; std::vector<std::string> rows; Cell start; Cells group; };
    const Case cases[] = {
        {"an L: the start, then left, then down", {"33........", "13........"}, {1, 8}, {{1, 8}, {0, 8}, {1, 9}}},
        {"a diagonal neighbour is another group", {"...3......", "..........", "33........", "13........"}, {3, 6}, {{3, 6}}},
        {"an empty cell has no group", {"11........"}, {5, 5}, {}},
        {"outside the board has no group", {"11........"}, {10, 9}, {}},
        {"a lone piece is a group of one", {"12........"}, {1, 9}, {{1, 9}}},
        {"a ring is searched once, nearest first",
         {"222.......", "2.2.......", "222......."},
         {1, 7},
         {{1, 7}, {0, 7}, {2, 7}, {0, 8}, {2, 8}, {0, 9}, {2, 9}, {1, 9}}},
        {"a snake around another colour", {"0000......", "1110......", "0000......"}, {0, 7},
         {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {3, 8}, {3, 9}, {2, 9}, {1, 9}, {0, 9}}},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupRules::GroupAt(GridOf(c.rows), c.start), c.group) << c.what;
}

// Every cell can be reached from several neighbours here, so a cell that was added twice would
// push the size over 100.
TEST(GroupRules, AFullBoardOfOneColourIsOneGroup) {
    ColourGrid grid;
    for (auto& row : grid) row.fill(4);
    EXPECT_EQ(GroupRules::GroupAt(grid, {9, 9}).size(), 100u);
}

// The edge cases put the only equal neighbours in the last columns or in row 0, where a scan that
// stops one cell early would miss them.
TEST(GroupRules, HasMoveWhileTwoSideBySidePiecesShareAColour) {
    struct Case { const char* what; std::vector<std::string> rows; bool move; };
    const Case cases[] = {
        {"an empty board", {}, false},
        {"one piece", {"0........."}, false},
        {"a pair side by side", {"00........"}, true},
        {"a pair one above the other", {"4.........", "4........."}, true},
        {"a pair at the right edge", {"0101010111"}, true},
        {"a pair at the top", {"11........", "23........", "32........", "23........", "32........", "23........",
                                "32........", "23........", "32........", "23........"}, true},
        {"a checkerboard", {"0101010101", "1010101010", "0101010101"}, false},
        {"diagonal neighbours only", {"01........", "10........"}, false},
        {"the same colour across a gap", {"0.0......."}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupRules::HasMove(GridOf(c.rows)), c.move) << c.what;
}

// The hint keeps GroupAt's order from the first cell met. For ".0" above "00" that cell is {1, 8},
// so the list runs {1, 8}, {1, 9}, {0, 9}.
TEST(GroupRules, HintIsTheLargestGroupFirstInRowOrder) {
    struct Case { const char* what; std::vector<std::string> rows; Cells hint; };
    const Case cases[] = {
        {"the largest group wins over an earlier smaller one", {"11........", "2.........", "222......."},
         {{0, 8}, {0, 9}, {1, 9}, {2, 9}}},
        {"among equals the one met first in row order", {"....33....", "11........"}, {{4, 8}, {5, 8}}},
        {"from its top-left cell, not from the pressed one", {".0........", "00........"}, {{1, 8}, {1, 9}, {0, 9}}},
        {"no hint without a pair", {"0101010101", "1010101010"}, {}},
        {"no hint on an empty board", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupRules::HintGroup(GridOf(c.rows)), c.hint) << c.what;
}

// The hint and the no-move test agree with a search from every cell, on many boards.
TEST(GroupRules, HintAndNoMoveAgreeWithASearchFromEveryCell) {
    // The fixed seed gives the same 300 boards on each run, so a reported board number can be
    // looked up again. The colour count cycles through 2 to 5.
    engine::Random rng(21);
    for (int board = 0; board < 300; ++board) {
        const ColourGrid grid = RandomGrid(rng, 2 + board % 4);
        Cells largest;
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                Cells group = GroupRules::GroupAt(grid, {c, r});
                // Strictly greater keeps the first of several equal groups, which is the tie rule
                // the hint has to follow.
                if (group.size() > largest.size()) largest = std::move(group);
            }
        }
        // A lone piece is a group of one but not a move, so it must give no hint.
        if (largest.size() < 2) largest.clear();
        ASSERT_EQ(GroupRules::HintGroup(grid), largest) << "board " << board;
        ASSERT_EQ(GroupRules::HasMove(grid), !largest.empty()) << "board " << board;
    }
}

TEST(ColourGrid, RowsReadAndWrittenBack) {
    std::array<std::string, 10> rows;
    rows.fill("0123.43210");
    const auto grid = ColourGridFromRows(rows);
    ASSERT_TRUE(grid);
    EXPECT_EQ(ColourAt(*grid, {4, 0}), kNoPiece);
    EXPECT_EQ(ColourAt(*grid, {3, 9}), 3);
    EXPECT_EQ(RowsOf(*grid), rows);
    // The bad rows have nine characters, eleven characters, a letter, and the digit 5, which is
    // past the highest colour, 4. Only row 5 changes, so one bad row is enough to refuse the grid.
    for (const char* bad : {"012340123", "01234012345", "0123x01234", "012345.012"}) {
        rows[5] = bad;
        EXPECT_FALSE(ColourGridFromRows(rows)) << bad;
    }
}
