// The board as its rules see it: a colour per cell and nothing else, so that
// the rules run the same on the screen's pieces, in tests and in a player
// that tries moves ahead.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/Compaction.h"

constexpr int kNoPiece = -1;

// A cell of the board; row 0 is the top.
struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

using ColourGrid = std::array<std::array<int, 10>, 10>;  // [row][column]; kNoPiece where empty

inline bool OnBoard(Cell cell) { return cell.column >= 0 && cell.column < 10 && cell.row >= 0 && cell.row < 10; }
inline int ColourAt(const ColourGrid& grid, Cell cell) {
    return grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
}

// The colours of a grid of pieces (anything with an `m_color`).
template <class Piece>
ColourGrid ColoursOf(const Grid<Piece>& pieces) {
    ColourGrid grid;
    for (std::size_t r = 0; r < 10; ++r) {
        for (std::size_t c = 0; c < 10; ++c) grid[r][c] = pieces[r][c] ? pieces[r][c]->m_color : kNoPiece;
    }
    return grid;
}

// Ten strings of '0'..'4' and '.', row 0 first; null unless every row is ten such characters.
std::optional<ColourGrid> ColourGridFromRows(const std::array<std::string, 10>& rows);
// The same rows back ('?' for a colour that is no digit).
std::array<std::string, 10> RowsOf(const ColourGrid& grid);
