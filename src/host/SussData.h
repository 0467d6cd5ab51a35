// "SussData": the cash tiers withdrawn today, a JSON list of hundredths
// ([30,100]); the cash screen empties it on a new server day.
#pragma once

#include <vector>

namespace engine {
class PrefStore;
}

namespace SussData {

// The stored list; empty (logged) when it is not a list.
std::vector<int> Read(const engine::PrefStore& prefs);
// Stores `amounts`; an empty list as the empty text.
void Write(engine::PrefStore& prefs, const std::vector<int>& amounts);
// Adds `money` to the stored list unless it is there.
void Add(engine::PrefStore& prefs, int money);

}  // namespace SussData
