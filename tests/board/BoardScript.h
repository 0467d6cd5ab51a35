// Small helpers for board scenarios: ten rows as one `board` line, and the
// board screen of a run.
#pragma once

#include <array>
#include <string>

#include "board/StarGameMainView.h"

// "board R0 ... R9" from rows given bottom-last; missing top rows are empty.
inline std::string BoardLine(const std::vector<std::string>& bottomRows) {
    std::array<std::string, 10> rows;
    rows.fill("..........");
    std::size_t first = 10 - bottomRows.size();
    for (std::size_t i = 0; i < bottomRows.size(); ++i) rows[first + i] = bottomRows[i];
    std::string line = "board";
    for (const auto& r : rows) line += " " + r;
    return line + "\n";
}

// A full row of `piecesLeft` singles that can never pair (colours 1 and 2 in a
// checkerboard from the bottom left, columns 0..7), beside a pair of 0 in columns 8 and 9.
inline std::string PairBesideSingles(int piecesLeft) {
    std::array<std::string, 10> rows;
    rows.fill("..........");
    int placed = 0;
    for (int r = 9; r >= 0 && placed < piecesLeft; --r) {
        for (int c = 0; c < 8 && placed < piecesLeft; ++c, ++placed) {
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<char>('1' + (r + c) % 2);
        }
    }
    rows[9][8] = rows[9][9] = '0';
    std::string line = "board";
    for (const auto& r : rows) line += " " + r;
    return line + "\n";
}
