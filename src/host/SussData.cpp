/*
 * Keeps a list of amounts as JSON text under one preference key. Read tolerates damaged text,
 * Write replaces the whole list, and Add goes through both, so entries that Read drops also vanish
 * from the store when Add writes.
 */
#include "host/SussData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/CallbackText.h"
#include "host/HostJson.h"
#include "host/Money.h"
#include "host/PrefKeys.h"

namespace SussData {

std::vector<int> Read(const engine::PrefStore& prefs) {
    const std::string saved = prefs.GetString(PrefKey::SussData);
    // Write saves an empty list as empty text, which is not valid JSON, so it is read as "[]".
    std::optional<nlohmann::json> list = HostJson::Parse(saved.empty() ? "[]" : saved, "cash screen: \"SussData\"");
    std::vector<int> amounts;
    if (!list || !list->is_array()) {
        engine::Log::Warning("cash screen: \"SussData\" is not a list: '" + ShortenedForLog(saved) + "'");
        return amounts;
    }
    for (const auto& money : *list) {
        const auto amount = HostJson::Integer(money, -Money::kMaxHundredths, Money::kMaxHundredths,
                                              "cash screen: an amount of \"SussData\"");
        // An entry that yields no amount is skipped alone; the others keep their order.
        if (amount) amounts.push_back(static_cast<int>(*amount));
    }
    return amounts;
}

void Write(engine::PrefStore& prefs, const std::vector<int>& amounts) {
    prefs.SetString(PrefKey::SussData, amounts.empty() ? std::string() : nlohmann::json(amounts).dump());
}

void Add(engine::PrefStore& prefs, int money) {
    std::vector<int> amounts = Read(prefs);
    // With [30,100] stored, adding 100 writes nothing and adding 50 stores [30,100,50].
    if (std::find(amounts.begin(), amounts.end(), money) != amounts.end()) return;
    amounts.push_back(money);
    Write(prefs, amounts);
}

}  // namespace SussData
