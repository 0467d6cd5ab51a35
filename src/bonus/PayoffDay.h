// The payoff rows' day: the server day the day tally counts, as a whole date
// ("NowDay", "yyyyMMdd"). The first look on a new day resets every row at
// once, keeping nothing of the old day's (records, places, states), and the
// day's claim count; the same day never resets again, whether or not a row
// has moved since.
#pragma once

#include <string>
#include <vector>

namespace engine {
class PrefStore;
}

class PayoffRow;

namespace PayoffDay {

inline constexpr int kMostClaims = 46;

// The rows' day now, "yyyyMMdd"; empty before the tally has a server day.
std::string Today(const engine::PrefStore& prefs);
// Resets the rows and the claims when the day differs from the stored one; true when it did.
bool Begin(engine::PrefStore& prefs, const std::vector<PayoffRow>& rows);
// The claims made today (at most kMostClaims), and one more.
int Claims(engine::PrefStore& prefs);
void AddClaim(engine::PrefStore& prefs);

}  // namespace PayoffDay
