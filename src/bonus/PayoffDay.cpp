/*
 * Keeps the payoff rows and the claim count tied to one server day. Begin compares the stored day
 * with the tally's and wipes both on a change.
 */
#include "bonus/PayoffDay.h"

#include <algorithm>

#include "bonus/DayTally.h"
#include "bonus/PayoffRow.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "host/PrefKeys.h"

namespace PayoffDay {

std::string Today(const engine::PrefStore& prefs) {
    std::string day = DayTally::Day(prefs);
    // Turns a day such as "2024-05-01" into "20240501", the form stored and compared.
    std::erase(day, '-');
    return day;
}

bool Begin(engine::PrefStore& prefs, const std::vector<PayoffRow>& rows) {
    const std::string today = Today(prefs);
    // Without a server day nothing is reset, so the rows aren't wiped on a guess.
    if (today.empty() || prefs.GetString(PrefKey::NowDay) == today) return false;
    engine::PrefStore::Batch batch(prefs);  // the whole reset, or none of it
    for (const PayoffRow& row : rows) {
        for (const std::string& key : row.Keys()) prefs.DeleteKey(key);
    }
    prefs.SetString(PrefKey::NowDay, today);
    prefs.SetInt(PrefKey::MeiRiTiXianHBNum, 0);
    prefs.SetString(PrefKey::SaveMeiRiTiXianDate, today);
    prefs.SetString(PrefKey::Savedaydate, today);
    engine::Log::Info("payoff rows: a new day, " + today);
    return true;
}

int Claims(engine::PrefStore& prefs) {
    return engine::ReadIntInRange(prefs, PrefKey::MeiRiTiXianHBNum, 0, 0, kMostClaims);
}

void AddClaim(engine::PrefStore& prefs) {
    // Stays at 46 once reached.
    prefs.SetInt(PrefKey::MeiRiTiXianHBNum, std::min(kMostClaims, Claims(prefs) + 1));
}

}  // namespace PayoffDay
