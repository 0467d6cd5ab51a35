/*
 * Works out which cells and colours the props act on, reading a 10 by 10 colour grid and never
 * changing it. The random choices start from a list of occupied cells in row order and draw from
 * it. That order matters: a seeded generator picks the same piece again only if the list is built
 * the same way.
 */
#include "board/PropRules.h"

#include <array>

#include "engine/core/Random.h"

namespace PropRules {

namespace {

// The occupied cells of rows [fromRow, toRow), row by row from the top-left.
std::vector<Cell> PiecesInRows(const ColourGrid& grid, int fromRow, int toRow) {
    std::vector<Cell> cells;
    for (int r = fromRow; r < toRow; ++r) {
        for (int c = 0; c < 10; ++c) {
            if (ColourAt(grid, {c, r}) != kNoPiece) cells.push_back({c, r});
        }
    }
    return cells;
}

// Returns before drawing when the list is empty, so no random number is used up. Range's upper
// bound counts as exclusive: 7 cells give an index of 0 to 6.
std::optional<Cell> Pick(const std::vector<Cell>& cells, engine::Random& rng) {
    if (cells.empty()) return std::nullopt;
    return cells[static_cast<std::size_t>(rng.Range(0, static_cast<int>(cells.size())))];
}

}  // namespace

std::optional<int> BombColour(const ColourGrid& grid) {
    std::array<int, 5> counts{};
    for (const auto& row : grid) {
        for (const int colour : row) {
            if (colour >= 0 && colour < 5) ++counts[static_cast<std::size_t>(colour)];
        }
    }
    constexpr std::array<int, 5> kTieOrder = {1, 2, 3, 4, 0};
    int most = kTieOrder[0];
    for (const int colour : kTieOrder) {
        // Strictly greater, so a tie keeps the colour earlier in kTieOrder: with 7 red and 7
        // green, green stays because red is looked at last.
        if (counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(most)]) most = colour;
    }
    if (counts[static_cast<std::size_t>(most)] == 0) return std::nullopt;
    return most;
}

std::vector<Cell> CellsOfColour(const ColourGrid& grid, int colour) {
    std::vector<Cell> cells;
    for (int r = 9; r >= 0; --r) {
        for (int c = 0; c < 10; ++c) {
            if (ColourAt(grid, {c, r}) == colour) cells.push_back({c, r});
        }
    }
    return cells;
}

std::optional<Cell> HammerAim(const ColourGrid& grid, bool beforeGuidance, engine::Random& rng) {
    std::vector<Cell> cells = PiecesInRows(grid, 0, beforeGuidance ? 6 : 10);
    // Late in a level those rows may be empty: then any piece will do.
    if (cells.empty()) cells = PiecesInRows(grid, 0, 10);
    return Pick(cells, rng);
}

std::optional<Cell> RandomPiece(const ColourGrid& grid, engine::Random& rng) { return Pick(PiecesInRows(grid, 0, 10), rng); }

std::vector<std::pair<Cell, Cell>> ShufflePairs(const ColourGrid& grid, engine::Random& rng) {
    std::vector<Cell> pool = PiecesInRows(grid, 0, 10);
    std::vector<std::pair<Cell, Cell>> pairs;
    std::size_t first = 0;  // the pool is taken from its front; an index keeps that linear
    while (pool.size() - first > 1) {
        const Cell a = pool[first++];
        // first has already moved past a, so no piece is paired with itself. With 5 pieces the
        // first draw covers indexes 1 to 4, and after two pairs one piece is left over.
        const auto at = first + static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size() - first)));
        pairs.emplace_back(a, pool[at]);
        pool.erase(pool.begin() + static_cast<long>(at));
    }
    return pairs;
}

int PaletteSize(bool firstGame, int level) {
    if (firstGame) return 5;
    if (level <= 4) return 3;
    if (level <= 10) return 4;
    return 5;
}

std::vector<int> OfferedColours(int paletteSize, int pieceColour) {
    std::vector<int> offered;
    for (int colour = 0; colour < paletteSize; ++colour) {
        // A piece colour outside the palette removes nothing: palette size 3 and piece colour 4
        // offer 0, 1 and 2.
        if (colour != pieceColour) offered.push_back(colour);
    }
    return offered;
}

}  // namespace PropRules
