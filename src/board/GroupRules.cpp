/*
 * Finds groups of touching equal colours with a breadth-first flood. GroupAt floods from one cell,
 * while HintGroup scans the board and shares one seen table between its floods, so no cell is
 * counted in two groups. HasMove needs no flood, since a single equal pair already makes a group.
 */
#include "board/GroupRules.h"

#include <array>

namespace GroupRules {

namespace {

using Seen = std::array<std::array<bool, 10>, 10>;

// The group around an unseen start, marking its cells seen.
std::vector<Cell> Flood(const ColourGrid& grid, Cell start, Seen& seen) {
    static constexpr std::array<Cell, 4> kSides = {Cell{-1, 0}, Cell{0, -1}, Cell{1, 0}, Cell{0, 1}};
    const int colour = ColourAt(grid, start);
    std::vector<Cell> group{start};
    seen[static_cast<std::size_t>(start.row)][static_cast<std::size_t>(start.column)] = true;
    // The result doubles as the queue: cells are appended while the loop walks it, so it goes by
    // index and copies the cell, as growing the vector can move its elements.
    for (std::size_t next = 0; next < group.size(); ++next) {
        const Cell at = group[next];
        for (const Cell side : kSides) {
            const Cell n{at.column + side.column, at.row + side.row};
            // The bounds test has to come first, because ColourAt does not check its cell.
            if (!OnBoard(n) || ColourAt(grid, n) != colour) continue;
            bool& marked = seen[static_cast<std::size_t>(n.row)][static_cast<std::size_t>(n.column)];
            if (marked) continue;
            // Marked when queued, not when visited, so a cell reached from two sides is added
            // once.
            marked = true;
            group.push_back(n);
        }
    }
    return group;
}

}  // namespace

std::vector<Cell> GroupAt(const ColourGrid& grid, Cell start) {
    if (!OnBoard(start) || ColourAt(grid, start) == kNoPiece) return {};
    Seen seen{};
    return Flood(grid, start, seen);
}

bool HasMove(const ColourGrid& grid) {
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const int colour = ColourAt(grid, {c, r});
            if (colour == kNoPiece) continue;
            // Looking right and down is enough, as a pair to the left or above was already tested
            // from its other cell.
            if ((c + 1 < 10 && ColourAt(grid, {c + 1, r}) == colour) || (r + 1 < 10 && ColourAt(grid, {c, r + 1}) == colour)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<Cell> HintGroup(const ColourGrid& grid) {
    // A group's first cell in row order is where a search in row order meets it first.
    Seen seen{};
    std::vector<Cell> best;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            if (seen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] || ColourAt(grid, {c, r}) == kNoPiece) continue;
            std::vector<Cell> group = Flood(grid, {c, r}, seen);
            // Strictly larger, so with groups of 3, 5 and 5 the first five stays.
            if (group.size() > best.size()) best = std::move(group);
        }
    }
    if (best.size() < 2) best.clear();
    return best;
}

}  // namespace GroupRules
