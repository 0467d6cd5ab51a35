/*
 * Converts the board's colours to and from ten text rows, a dot standing for an empty cell.
 */
#include "board/ColourGrid.h"

std::optional<ColourGrid> ColourGridFromRows(const std::array<std::string, 10>& rows) {
    ColourGrid grid;
    for (std::size_t r = 0; r < 10; ++r) {
        // The whole row is checked before any of it is read, so the indexing below stays in range
        // and the subtraction yields 0 to 4.
        if (rows[r].size() != 10 || rows[r].find_first_not_of("01234.") != std::string::npos) return std::nullopt;
        for (std::size_t c = 0; c < 10; ++c) grid[r][c] = rows[r][c] == '.' ? kNoPiece : rows[r][c] - '0';
    }
    return grid;
}

std::array<std::string, 10> RowsOf(const ColourGrid& grid) {
    std::array<std::string, 10> rows;
    for (std::size_t r = 0; r < 10; ++r) {
        rows[r].assign(10, '.');
        for (std::size_t c = 0; c < 10; ++c) {
            const int colour = grid[r][c];
            if (colour == kNoPiece) continue;
            rows[r][c] = colour >= 0 && colour <= 9 ? static_cast<char>('0' + colour) : '?';
        }
    }
    return rows;
}
