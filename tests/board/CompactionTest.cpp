/*
 * Checks the two steps that compact a board, FallDown and CloseColumns, on boards drawn as ten
 * strings. Board turns the strings into pieces and a grid of pointers to them, and hands the code
 * under test a callback through Mover. That code rearranges the grid, while the callback records
 * the new place in the piece and counts the move. Rows then turns the grid back into strings and
 * checks that both records agree.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "board/Compaction.h"

namespace {

struct Piece {
    char colour;
    int column = -1;  // where the last move put it
    int row = -1;
};

// A board from ten rows of characters ('.' empty), row 0 first.
struct Board {
    // The grid points into this container. A deque keeps its elements in place when it grows at
    // the end, where a vector could move them and leave the pointers dangling.
    std::deque<Piece> pieces;
    Grid<Piece> grid{};
    int moves = 0;

    // Expects ten rows of ten characters; they are indexed without a check.
    explicit Board(const std::vector<std::string>& rows) {
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (ch == '.') continue;
                pieces.push_back({ch, c, r});
                grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = &pieces.back();
            }
        }
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows(10, std::string(10, '.'));
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                if (const Piece* p = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
                    rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = p->colour;
                    // EXPECT is needed here: the ASSERT macros return without a value and do not
                    // compile in a function that returns one.
                    EXPECT_EQ(p->column, c) << "piece knows its column";
                    EXPECT_EQ(p->row, r) << "piece knows its row";
                }
            }
        }
        return rows;
    }
    // The callback updates only the piece and the count, never the grid, so a step that forgets
    // either side is caught by Rows. It refers to this board, which must outlive it.
    auto Mover() {
        return [this](Piece& p, int column, int row) {
            p.column = column;
            p.row = row;
            ++moves;
        };
    }
};

using Rows = std::vector<std::string>;

}  // namespace

TEST(FallDown, ColumnsStackAtTheBottomInOrder) {
    struct Case { const char* what; Rows before; Rows after; int moves; };
    // In the last case column 0 holds a in row 0 and b in row 8. They end in rows 8 and 9, which
    // is two moves; b in column 1 adds one, c and d in column 9 two more, five in all.
    const Case cases[] = {
        {"pieces in rows 0, 3 and 5 end in rows 7, 8 and 9",
         {"a.........", "..........", "..........", "b.........", "..........",
          "c.........", "..........", "..........", "..........", ".........."},
         {"..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "a.........", "b.........", "c........."}, 3},
        {"a compact column moves nothing",
         {"..........", "..........", "..........", "..........", "..........",
          "..........", "..........", ".a........", ".b........", ".c........"},
         {"..........", "..........", "..........", "..........", "..........",
          "..........", "..........", ".a........", ".b........", ".c........"}, 0},
        {"columns fall independently",
         {"ab.......c", ".........d", "..........", "..........", "..........",
          "..........", "..........", "..........", "b.........", "..........",},
         {"..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", "a........c", "bb.......d"}, 5},
    };
    for (const Case& c : cases) {
        Board board(c.before);
        FallDown(board.grid, board.Mover());
        EXPECT_EQ(board.Rows(), c.after) << c.what;
        // The count shows that pieces already in place are not reported as moved, which the rows
        // alone could not tell.
        EXPECT_EQ(board.moves, c.moves) << c.what;
    }
}

TEST(CloseColumns, EmptyColumnsCloseToTheLeftAndAreCounted) {
    struct Case { const char* what; Rows before; int emptyLineBefore; Rows after; int emptyLineAfter; };
    const Rows bottom = {"..........", "..........", "..........", "..........", "..........",
                         "..........", "..........", "..........", ".........."};
    auto board = [&](const char* lastRow) { Rows r = bottom; r.push_back(lastRow); return r; };
    // The number before is how many empty columns at the right edge are already known, and the one
    // after includes them. Starting "abcde....." at 5 must stay at 5; counting them again would
    // give 10.
    const Case cases[] = {
        {"two adjacent empty columns 2 and 3", board("ab..cdefgh"), 0, board("abcdefgh.."), 2},
        {"right-edge empty columns count although nothing moves", board("abcde....."), 0, board("abcde....."), 5},
        {"columns already counted are not examined again", board("abcde....."), 5, board("abcde....."), 5},
        {"an empty first column", board(".bcdefghij"), 0, board("bcdefghij."), 1},
        {"empty columns apart", board("a.b.c.d.e."), 0, board("abcde....."), 5},
        {"a completely empty board", board(".........."), 0, board(".........."), 10},
    };
    for (const Case& c : cases) {
        Board b(c.before);
        // CloseColumns changes the count it is given, so it gets a copy and the case stays as
        // written.
        int emptyLine = c.emptyLineBefore;
        CloseColumns(b.grid, emptyLine, b.Mover());
        EXPECT_EQ(b.Rows(), c.after) << c.what;
        EXPECT_EQ(emptyLine, c.emptyLineAfter) << c.what;
    }
}

// Column 2 moves into the empty column 1 with its gaps intact: x, y and z keep rows 0, 1 and 9, so
// closing does not make pieces fall. Column 1 and the seven columns 3 to 9 make the eight empty
// ones.
TEST(CloseColumns, WholeColumnsMoveRowByRow) {
    Board b({"..x.......", "..y.......", "..........", "..........", "..........",
             "..........", "..........", "..........", "..........", "a.z......."});
    int emptyLine = 0;
    CloseColumns(b.grid, emptyLine, b.Mover());
    EXPECT_EQ(b.Rows(), (Rows{".x........", ".y........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "..........", "az........"}));
    EXPECT_EQ(emptyLine, 8);
}
