// Small boards for the rules' tests: the given rows sit at the bottom of an
// otherwise empty board, as pieces do after they fall.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/ColourGrid.h"

inline ColourGrid GridOf(const std::vector<std::string>& bottomRows) {
    std::array<std::string, 10> rows;
    rows.fill("..........");
    std::copy(bottomRows.begin(), bottomRows.end(), rows.end() - static_cast<long>(bottomRows.size()));
    const auto grid = ColourGridFromRows(rows);
    EXPECT_TRUE(grid) << "bad rows in the test";
    return grid.value_or(ColourGrid{});
}

inline std::ostream& operator<<(std::ostream& out, Cell cell) { return out << '(' << cell.column << ", " << cell.row << ')'; }
