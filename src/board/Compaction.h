// Compacting the board after pieces were removed: pieces fall to fill the
// holes below them, then empty columns close up towards the left. Both passes
// update the grid at once and report each moved piece with its new cell.
#pragma once

#include <array>

template <class Piece>
using Grid = std::array<std::array<Piece*, 10>, 10>;  // [row][column]; row 0 is the top

// Every column lets its pieces fall to the bottom, keeping their order.
template <class Piece, class OnMove>
void FallDown(Grid<Piece>& grid, OnMove&& moved) {
    for (int c = 0; c < 10; ++c) {
        for (int r = 8; r >= 0; --r) {
            Piece* piece = grid[r][c];
            if (!piece || grid[r + 1][c]) continue;
            int target = r + 1;
            while (target < 9 && !grid[target + 1][c]) ++target;
            grid[target][c] = piece;
            grid[r][c] = nullptr;
            moved(*piece, c, target);
        }
    }
}

// Every empty column among the first 10 - emptyLine is closed by moving the
// columns to its right one to the left; `emptyLine` counts the closed ones.
template <class Piece, class OnMove>
void CloseColumns(Grid<Piece>& grid, int& emptyLine, OnMove&& moved) {
    for (int i = 0; i < 10 - emptyLine;) {
        bool occupied = false;
        for (int r = 0; r < 10 && !occupied; ++r) occupied = grid[r][i] != nullptr;
        if (occupied) {
            ++i;
            continue;
        }
        for (int k = i + 1; k < 10; ++k) {
            for (int r = 0; r < 10; ++r) {
                Piece* piece = grid[r][k];
                grid[r][k - 1] = piece;
                grid[r][k] = nullptr;
                if (piece) moved(*piece, k - 1, r);
            }
        }
        ++emptyLine;
    }
}
