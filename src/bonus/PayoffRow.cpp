/*
 * Tracks one payoff row through a list of targets, taken one after another. Progress comes from
 * the day tally, while the row stores its place, its state and a record under keys built from its
 * name. StateIn works out whether the row can be claimed, and Claim moves it to the next target or
 * finishes it.
 */
#include "bonus/PayoffRow.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "bonus/DayTally.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"

namespace {
constexpr std::array<std::pair<std::string_view, PayoffEvent>, 5> kEventNames{{
    {"login", PayoffEvent::DailyLogin},
    {"levels", PayoffEvent::LevelsPassed},
    {"pieces", PayoffEvent::PiecesCleared},
    {"videos", PayoffEvent::VideosWatched},
    {"props", PayoffEvent::PropsUsed},
}};

// The tally's kind of an event; the daily login has none (the day itself counts).
std::optional<GameEventKind> KindOf(PayoffEvent event) {
    switch (event) {
        case PayoffEvent::LevelsPassed: return GameEventKind::LevelPassed;
        case PayoffEvent::PiecesCleared: return GameEventKind::PiecesCleared;
        case PayoffEvent::VideosWatched: return GameEventKind::RewardedVideoWatched;
        case PayoffEvent::PropsUsed: return GameEventKind::PropUsed;
        case PayoffEvent::DailyLogin: break;
    }
    return std::nullopt;
}

std::string IndexKey(const std::string& row) { return row + "index"; }
std::string StateKey(const std::string& row) { return row + "HBType"; }
}  // namespace

std::optional<PayoffEvent> PayoffEventNamed(std::string_view name) {
    for (const auto& [text, event] : kEventNames) {
        if (text == name) return event;
    }
    return std::nullopt;
}

PayoffRow::PayoffRow(std::string name, PayoffEvent event, std::vector<int> targets)
    : name_(std::move(name)), event_(event), targets_(std::move(targets)) {
    // Keeps at least one target, so that Index has a valid range and Target an element to read.
    if (targets_.empty()) targets_.push_back(1);
}

int PayoffRow::Progress(const engine::PrefStore& prefs) const {
    const std::optional<GameEventKind> kind = KindOf(event_);
    // The login row counts 1 as soon as the tally has a server day, and 0 before.
    if (!kind) return DayTally::Day(prefs).empty() ? 0 : 1;
    return DayTally::Count(prefs, *kind);
}

int PayoffRow::Index(engine::PrefStore& prefs) const {
    return engine::ReadIntInRange(prefs, IndexKey(name_), 0, 0, static_cast<int>(targets_.size()) - 1);
}

int PayoffRow::Target(engine::PrefStore& prefs) const { return targets_[static_cast<std::size_t>(Index(prefs))]; }

PayoffRow::State PayoffRow::StateIn(engine::PrefStore& prefs) const {
    // Only Finished is taken from the store; the other two states are worked out anew, as progress
    // can grow after the last claim.
    if (prefs.GetInt(StateKey(name_)) == static_cast<int>(State::Finished)) return State::Finished;
    return Progress(prefs) >= Target(prefs) ? State::Claimable : State::InProgress;
}

bool PayoffRow::Claim(engine::PrefStore& prefs) const {
    if (StateIn(prefs) != State::Claimable) return false;
    engine::PrefStore::Batch batch(prefs);
    // With targets 5 and 10 and a progress of 7, the first claim moves to index 1 and leaves the
    // row in progress, since 7 is below 10. At 10 it can be claimed again, and that claim finishes
    // it.
    const int next = Index(prefs) + 1;
    const bool finished = next >= static_cast<int>(targets_.size());
    // A finished row keeps its last index, which stays inside the list for Target.
    if (!finished) prefs.SetInt(IndexKey(name_), next);
    // Progress isn't used up by a claim, so a count of 12 would leave the second target claimable
    // at once.
    const bool reached = !finished && Progress(prefs) >= targets_[static_cast<std::size_t>(next)];
    const State state = finished ? State::Finished : reached ? State::Claimable : State::InProgress;
    prefs.SetInt(StateKey(name_), static_cast<int>(state));
    StoreRecord(prefs, finished);
    return true;
}

void PayoffRow::StoreRecord(engine::PrefStore& prefs, bool finished) const {
    const nlohmann::json record{{"isTask", finished},
                                {"currentTask", Progress(prefs)},
                                {"isfinsh", finished ? "true" : "false"}};
    prefs.SetString(name_, record.dump());
}

// Must name every key the row writes: PayoffDay::Begin deletes just these, and one left out would
// carry over into the new day.
std::vector<std::string> PayoffRow::Keys() const { return {name_, IndexKey(name_), StateKey(name_)}; }
