// The senior chest's total over its cards: each card but the last draws near
// a tenth of the total, never below 0 nor past what is left, and the last
// takes the rest, so the cards add up to the total.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Random;
}

std::vector<int> SplitChestTotal(int total, std::size_t cards, engine::Random& rng);
