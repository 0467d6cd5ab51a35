/*
 * Keeps the milestone states in the preference store and moves each row from open to claimable to
 * claimed. Read merges two sources, the JSON list and one claim key per milestone, and the other
 * functions that need row states go through it. IsComplete and Claim follow the same path: read,
 * check the one allowed transition, then write the whole list back through Store. Closed rests on
 * a separate key that only the claim of kLast sets.
 */
#include "bonus/TargetMilestones.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/PrefKeys.h"

namespace TargetMilestones {

namespace {

std::string ClaimKey(int target) { return kLevelTrue + std::to_string(target); }

// Value-initialised states are all 0, which is Open, so each early return and each rejected row
// leaves a usable default.
States StoredStates(const engine::PrefStore& prefs) {
    States states{};
    const std::string text = prefs.GetString(kTargetReward);
    if (text.empty()) return states;
    // With exceptions off, bad text parses to a discarded value; that is no object, so it takes
    // the unreadable branch below instead of throwing.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* items = list.is_object() && list.contains("targetItems") ? &list["targetItems"] : nullptr;
    if (!items || !items->is_array()) {
        engine::Log::Error("level targets: the stored list is unreadable; every row starts open");
        return states;
    }
    for (std::size_t i = 0; i < states.size() && i < items->size(); ++i) {
        const nlohmann::json& item = (*items)[i];
        // The object test comes first because value() throws on other JSON types; a missing
        // "state" becomes null and fails the integer test.
        const nlohmann::json state = item.is_object() ? item.value("state", nlohmann::json()) : nlohmann::json();
        if (state.is_number_integer() && state.get<int>() >= Open && state.get<int>() <= Claimed) {
            states[i] = state.get<int>();
        } else {
            engine::Log::Error("level targets: row " + std::to_string(i) + " has no state of 0, 1 or 2; it starts open");
        }
    }
    return states;
}

// Writes the list and the marker together so they agree: states 2,1,0,0,0,0 store "True", and
// claiming the second row turns it to "False".
void Store(engine::PrefStore& prefs, const States& states) {
    nlohmann::json items = nlohmann::json::array();
    for (int state : states) items.push_back({{"state", state}});
    prefs.SetString(kTargetReward, nlohmann::json{{"targetItems", items}}.dump());
    const bool claimable = std::find(states.begin(), states.end(), Claimable) != states.end();
    prefs.SetString(kTipsIsOpen, claimable ? "True" : "False");
}

}  // namespace

States Read(const engine::PrefStore& prefs) {
    States states = StoredStates(prefs);
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        // The claim key outranks the list, so a claimed row stays claimed even when the list is
        // lost or unreadable.
        if (prefs.GetInt(ClaimKey(kTargets[i])) == 1) states[i] = Claimed;
    }
    return states;
}

void IsComplete(engine::PrefStore& prefs, int level) {
    if (Closed(prefs)) return;
    // The level reached is one past the level completed: level 11 looks up 10 and finds row 1,
    // while level 12 looks up 11 and stores nothing.
    const auto milestone = std::find(kTargets.begin(), kTargets.end(), level - 1);
    if (milestone == kTargets.end()) return;
    States states = Read(prefs);
    int& state = states[static_cast<std::size_t>(milestone - kTargets.begin())];
    // Passing the same level again finds the row claimable or claimed and must not set it back.
    if (state != Open) return;
    state = Claimable;
    engine::PrefStore::Batch batch(prefs);
    Store(prefs, states);
}

bool Claim(engine::PrefStore& prefs, std::size_t row) {
    // Starting from Read, the list written below also carries claims that were known only from
    // their keys.
    States states = Read(prefs);
    if (row >= states.size() || states[row] != Claimable) return false;
    states[row] = Claimed;
    engine::PrefStore::Batch batch(prefs);
    Store(prefs, states);
    prefs.SetInt(ClaimKey(kTargets[row]), 1);
    // kLast has to stay one of kTargets, or no claim would ever close the feature.
    if (kTargets[row] == kLast) prefs.SetString(kAllResult, "True");
    return true;
}

bool Closed(const engine::PrefStore& prefs) { return prefs.GetString(kAllResult) == "True"; }

bool AnyClaimable(const engine::PrefStore& prefs) {
    const States states = Read(prefs);
    return std::find(states.begin(), states.end(), Claimable) != states.end();
}

int LevelsDone(const engine::PrefStore& prefs) {
    // The floor of 1 gives 0 levels done for a new player; a highest level of 12 with a current
    // level of 3 gives 11.
    return std::max({prefs.GetInt(PrefKey::MaxLevel, 1), prefs.GetInt(PrefKey::Level, 1), 1}) - 1;
}

}  // namespace TargetMilestones
