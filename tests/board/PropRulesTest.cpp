/*
 * Checks the prop choices on a bare ColourGrid, with no game running: which colour the bomb takes,
 * where the hammer aims, which pieces the shuffle swaps and which colours the chooser offers.
 * GridOf lays the given rows at the bottom of a ten by ten board, and cells are written {column,
 * row} with row 0 at the top. Random choices draw from an engine::Random with a fixed seed, so
 * results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "RulesGrid.h"
#include "board/PropRules.h"
#include "engine/core/Random.h"

namespace {

using Cells = std::vector<Cell>;

// Compares the row before the column, so sets and maps of cells run in the same order as Occupied
// lists them.
struct RowOrder {
    bool operator()(Cell a, Cell b) const { return std::pair{a.row, a.column} < std::pair{b.row, b.column}; }
};
using CellSet = std::set<Cell, RowOrder>;

Cells Occupied(const ColourGrid& grid) {
    Cells cells;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            if (ColourAt(grid, {c, r}) != kNoPiece) cells.push_back({c, r});
        }
    }
    return cells;
}

}  // namespace

TEST(PropRules, BombTakesTheMostCommonColourTiesToGreenFirst) {
    struct Case { const char* what; std::vector<std::string> rows; std::optional<int> colour; };
    // In the first case colour 3 wins with five pieces against two of colour 0. In the yellow case
    // 2, 3 and 4 have two pieces each, and 2 comes first in the tie order.
    const Case cases[] = {
        {"the most common colour", {"0012343333"}, 3},
        {"red alone is taken", {"00........"}, 0},
        {"a tie goes to green over the others", {"4321043210"}, 1},
        {"a tie goes to yellow over blue, purple and red", {"2340234"}, 2},
        {"a tie goes to purple over red", {"0044......"}, 4},
        {"an empty board has nothing to remove", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = c.rows;
        for (std::string& row : rows) row.resize(10, '.');
        EXPECT_EQ(PropRules::BombColour(GridOf(rows)), c.colour) << c.what;
    }
}

TEST(PropRules, BombRemovesItsColourFromTheBottomRowUp) {
    // The three rows become rows 7, 8 and 9. The result starts with row 9, columns 2 and 7, and
    // goes up; within a row it runs from left to right.
    const ColourGrid grid = GridOf({".1..1.....", "1.0.......", "0.1....1.."});
    EXPECT_EQ(PropRules::CellsOfColour(grid, 1), (Cells{{2, 9}, {7, 9}, {0, 8}, {1, 7}, {4, 7}}));
    EXPECT_TRUE(PropRules::CellsOfColour(grid, 3).empty());
}

TEST(PropRules, HammerAimsAtTheUpperRowsBeforeTheGuidance) {
    struct Case { const char* what; std::vector<std::string> rows; bool beforeGuidance; Cells candidates; };
    // Ten rows: the upper six are rows 0..5.
    const std::vector<std::string> tall = {"1.........", "..........", "..........", "..........", "..........",
                                           ".....2....", "3.........", "..........", "..........", "........4."};
    // The tall board has pieces on both sides of the limit: row 5 is the last upper row, and row 6
    // counts only after the guidance or when the upper rows are empty.
    const Case cases[] = {
        {"before the guidance: the upper six rows", tall, true, {{0, 0}, {5, 5}}},
        {"after it: any piece", tall, false, {{0, 0}, {5, 5}, {0, 6}, {8, 9}}},
        {"upper rows empty: any piece", {"3.........", "........4."}, true, {{0, 8}, {8, 9}}},
        {"an empty board: no aim", {}, true, {}},
    };
    for (const Case& c : cases) {
        const ColourGrid grid = GridOf(c.rows);
        engine::Random rng(7);
        CellSet aimed;
        // With at most four candidates, 200 draws leave practically no chance that one is missed,
        // so the set can be compared for equality.
        for (int draw = 0; draw < 200; ++draw) {
            const auto aim = PropRules::HammerAim(grid, c.beforeGuidance, rng);
            if (aim) aimed.insert(*aim);
            EXPECT_EQ(aim.has_value(), !c.candidates.empty()) << c.what;
        }
        EXPECT_EQ(aimed, CellSet(c.candidates.begin(), c.candidates.end())) << c.what << ": each candidate, nothing else";
    }
}

TEST(PropRules, RandomPieceIsAnyPieceAlike) {
    const ColourGrid grid = GridOf({"1.2.......", "3.......4."});
    engine::Random rng(3);
    std::map<Cell, int, RowOrder> drawn;
    // Four pieces share 4000 draws, 1000 each on average. The standard deviation is about 27, so a
    // margin of 150 passes an even draw and still catches a clear bias.
    for (int draw = 0; draw < 4000; ++draw) ++drawn[*PropRules::RandomPiece(grid, rng)];
    ASSERT_EQ(drawn.size(), 4u);
    for (const auto& [cell, times] : drawn) EXPECT_NEAR(times, 1000, 150) << cell;
    EXPECT_FALSE(PropRules::RandomPiece(GridOf({}), rng));
}

TEST(PropRules, ShufflePairsEachPieceWithARandomOtherOnce) {
    struct Case { const char* what; std::vector<std::string> rows; std::size_t pairs; };
    const Case cases[] = {
        {"an even number of pieces: all paired", {"0123401234", "01........"}, 6},
        {"an odd number: one left where it is", {"01234", "3.2"}, 3},
        {"one piece: nothing to swap", {"....4....."}, 0},
        {"an empty board", {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = c.rows;
        for (std::string& row : rows) row.resize(10, '.');
        const ColourGrid grid = GridOf(rows);
        engine::Random rng(11);
        const auto pairs = PropRules::ShufflePairs(grid, rng);
        ASSERT_EQ(pairs.size(), c.pairs) << c.what;
        CellSet used;
        // Follows the pairing by hand: both cells of a pair leave this list, so its front is the
        // piece that must open the next pair. With seven pieces, three pairs leave one over.
        Cells left = Occupied(grid);
        for (const auto& [a, b] : pairs) {
            EXPECT_EQ(a, left.front()) << c.what << ": the first piece left in row order goes first";
            EXPECT_TRUE(used.insert(a).second && used.insert(b).second) << c.what << ": a cell in two pairs";
            EXPECT_NE(ColourAt(grid, b), kNoPiece) << c.what;
            std::erase(left, a);
            std::erase(left, b);
        }
    }
}

TEST(PropRules, ShuffleReplaysUnderTheSameSeedAndVariesOtherwise) {
    const ColourGrid grid = GridOf({"0123401234", "4321043210"});
    // Drawing moves a generator on, so the replay needs a second one with the same seed rather
    // than another call on the first.
    engine::Random a(5), b(5), c(6);
    const auto first = PropRules::ShufflePairs(grid, a);
    EXPECT_EQ(PropRules::ShufflePairs(grid, b), first);
    EXPECT_NE(PropRules::ShufflePairs(grid, c), first);
}

TEST(PropRules, ChooserOffersThePalettesColoursButThePiecesOwn) {
    struct Case { bool firstGame; int level; int piece; std::vector<int> offered; };
    // The expected lists follow from the palette's size: five colours in the first game whatever
    // the level, three at levels 1 and 4, four at level 10 and five at level 11.
    const Case cases[] = {
        {true, 1, 0, {1, 2, 3, 4}},     {true, 30, 4, {0, 1, 2, 3}}, {false, 1, 2, {0, 1}},
        {false, 4, 1, {0, 2}},          {false, 5, 3, {0, 1, 2}},    {false, 10, 0, {1, 2, 3}},
        {false, 11, 2, {0, 1, 3, 4}},
        // A colour outside the palette may become any of the palette's.
        {false, 2, 4, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PropRules::OfferedColours(PropRules::PaletteSize(c.firstGame, c.level), c.piece), c.offered)
            << "first game " << c.firstGame << ", level " << c.level << ", piece " << c.piece;
    }
}
