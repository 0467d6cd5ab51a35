/*
 * Keeps one stored counter for each kind of game event and sets them to 0 when the server reports
 * a later day. Events arrive through the subscription in Hear, which adds their amount to the
 * counter. Server answers arrive through AskServerDay and reach TakeServerDay, the one place that
 * moves the day on. The static readers need only the prefs, so other features can use the counts
 * without holding a tally.
 */
#include "bonus/DayTally.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/ServerTime.h"

namespace {
constexpr const char* kDayKey = "DayTally.Day";
constexpr const char* kPlayedDayKey = "DayTally.PlayedDay";
constexpr const char* kDaysPlayedKey = "DayTally.DaysPlayed";

// The counters that a new day clears: a kind left out here would carry its count over. The
// days-played total is not among them and goes on growing.
constexpr std::array<GameEventKind, 6> kKinds{GameEventKind::LevelPassed,          GameEventKind::PiecesCleared,
                                              GameEventKind::PropUsed,             GameEventKind::RewardedVideoWatched,
                                              GameEventKind::EnvelopeCredited,     GameEventKind::TaskClaimed};

std::string CountKey(GameEventKind kind) {
    switch (kind) {
        case GameEventKind::LevelPassed: return "DayTally.LevelsPassed";
        case GameEventKind::PiecesCleared: return "DayTally.PiecesCleared";
        case GameEventKind::PropUsed: return "DayTally.PropsUsed";
        case GameEventKind::RewardedVideoWatched: return "DayTally.VideosWatched";
        case GameEventKind::EnvelopeCredited: return "DayTally.EnvelopeHundredths";
        case GameEventKind::TaskClaimed: return "DayTally.TasksClaimed";
    }
    return "DayTally.Unknown";
}
}  // namespace

DayTally::DayTally(engine::PrefStore& prefs)
    : prefs_(prefs), subscription_(GameEvents::Listen([this](const GameEvent& event) { Hear(event); })) {
    // Asked in the body, when self_ is already made; the request holds a weak pointer to it.
    AskServerDay();
}

int DayTally::Count(const engine::PrefStore& prefs, GameEventKind kind) { return prefs.GetInt(CountKey(kind)); }

int DayTally::DaysPlayed(const engine::PrefStore& prefs) { return prefs.GetInt(kDaysPlayedKey); }

std::string DayTally::Day(const engine::PrefStore& prefs) { return prefs.GetString(kDayKey); }

void DayTally::TakeServerDay(engine::PrefStore& prefs, const std::string& date) {
    const std::string day = Day(prefs);
    // Dates written year first with fixed widths sort as text: "2024-05-09" is less than
    // "2024-05-10". The empty day before the first answer is less than any date, so that answer is
    // taken.
    if (date <= day) return;  // the same day, or a server that went back
    engine::PrefStore::Batch batch(prefs);
    for (GameEventKind kind : kKinds) prefs.SetInt(CountKey(kind), 0);
    prefs.SetString(kDayKey, date);
}

void DayTally::Hear(const GameEvent& event) {
    const std::string key = CountKey(event.kind);
    prefs_.SetInt(key, prefs_.GetInt(key) + event.amount);
    if (event.kind == GameEventKind::PiecesCleared) {
        const std::string day = Day(prefs_);
        // Only the first clear under a stored day adds to the days played. Before any server day
        // the day is empty, and the key check lets the first clear count then too.
        if (!prefs_.HasKey(kPlayedDayKey) || prefs_.GetString(kPlayedDayKey) != day) {
            prefs_.SetString(kPlayedDayKey, day);
            prefs_.SetInt(kDaysPlayedKey, DaysPlayed(prefs_) + 1);
        }
    }
    // Comes after the count is stored, so an answer with a later day clears this level along with
    // the old day's counts.
    if (event.kind == GameEventKind::LevelPassed) AskServerDay();
}

void DayTally::AskServerDay() {
    ServerTime::RequestDate([self = std::weak_ptr<DayTally*>(self_)](std::optional<std::string> date) {
        auto tally = self.lock();
        if (!tally) return;
        if (date) {
            TakeServerDay((*tally)->prefs_, *date);
        } else {
            engine::Log::Info("day tally: no server day; the counts stay with " +
                              (Day((*tally)->prefs_).empty() ? std::string("no day yet") : Day((*tally)->prefs_)));
        }
    });
}
