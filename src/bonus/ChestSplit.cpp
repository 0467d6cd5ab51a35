/*
 * Deals a total out card by card, with a running sum that limits each draw.
 */
#include "bonus/ChestSplit.h"

#include <algorithm>

#include "engine/core/Random.h"

std::vector<int> SplitChestTotal(int total, std::size_t cards, engine::Random& rng) {
    std::vector<int> shown;
    if (cards == 0) return shown;
    const int tenth = total / 10;
    int sum = 0;
    for (std::size_t i = 0; i + 1 < cards; ++i) {
        int card = 0;
        // Keeps clamp's upper bound above 0. For a total of 10, tenth is 1, and a draw of -1
        // becomes 0.
        if (sum < total) {
            card = std::clamp(rng.Range(tenth - 2, tenth + 2), 0, total - sum);
        }
        shown.push_back(card);
        sum += card;
    }
    shown.push_back(std::max(total - sum, 0));
    return shown;
}
