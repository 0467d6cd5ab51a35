/*
 * Turns the task file's JSON into checked rows and keeps their claims in the prefs. Parse drops
 * bad rows one by one, so a row's index in the result can be lower than its index in the file.
 * Progress stores nothing of its own and reads the tally's count for the row's kind. Claims hold
 * the tally's day as text, so they lapse when that day changes, with no reset.
 */
#include "bonus/DailyTaskList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "bonus/DayTally.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace DailyTaskList {

namespace {

// Envelopes and claims are what the list pays and counts itself, so no row follows them.
constexpr std::array<std::pair<std::string_view, GameEventKind>, 4> kCounts{{
    {"LevelPassed", GameEventKind::LevelPassed},
    {"PiecesCleared", GameEventKind::PiecesCleared},
    {"PropUsed", GameEventKind::PropUsed},
    {"RewardedVideoWatched", GameEventKind::RewardedVideoWatched},
}};

std::optional<GameEventKind> KindNamed(std::string_view name) {
    for (const auto& [text, kind] : kCounts) {
        if (text == name) return kind;
    }
    return std::nullopt;
}

std::string ClaimKey(int id) { return kClaimKey + std::to_string(id); }

}  // namespace

DailyTaskRoot Parse(std::string_view text) {
    DailyTaskRoot root;
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so malformed text gives a discarded value, which is no
    // object and ends here like a file of the wrong shape.
    if (!file.is_object() || !file.contains("DailyTaskData") || !file["DailyTaskData"].is_array()) {
        engine::Log::Error("daily tasks: the data file has no list \"DailyTaskData\"; no rows");
        return root;
    }
    const nlohmann::json& rows = file["DailyTaskData"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        // value() throws on anything but an object, so other rows yield null fields, which fail
        // the type checks below.
        const auto field = [&row](const char* name) { return row.is_object() ? row.value(name, nlohmann::json()) : nlohmann::json(); };
        const nlohmann::json name = field("name"), str = field("str"), info = field("info");
        const std::optional<GameEventKind> kind = name.is_string() ? KindNamed(name.get<std::string>()) : std::nullopt;
        if (!kind || !str.is_string() || !info.is_number() || !std::isfinite(info.get<double>())) {
            engine::Log::Error("daily tasks: row " + std::to_string(i) + " needs a known \"name\", a \"str\" and a number \"info\"; left out");
            continue;
        }
        // Rounding up turns 2.1 into 3, a negative target becomes 0, and the upper bound keeps the
        // cast within int.
        const double target = std::clamp(std::ceil(info.get<double>()), 0.0, 1e9);
        root.DailyTaskData.push_back({name.get<std::string>(), str.get<std::string>(), static_cast<int>(target), *kind});
    }
    return root;
}

int Progress(const engine::PrefStore& prefs, const DailyTaskDataItem& item) { return DayTally::Count(prefs, item.kind); }

bool Claimed(const engine::PrefStore& prefs, int id) {
    // The tally's day is empty before the first server answer; the key check keeps a row never
    // claimed from matching it.
    return prefs.HasKey(ClaimKey(id)) && prefs.GetString(ClaimKey(id)) == DayTally::Day(prefs);
}

void MarkClaimed(engine::PrefStore& prefs, int id) {
    // The event goes out before the batch closes, so a count the tally writes during that call
    // falls in the same batch as the claim.
    engine::PrefStore::Batch batch(prefs);
    prefs.SetString(ClaimKey(id), DayTally::Day(prefs));
    GameEvents::Emit({GameEventKind::TaskClaimed, 1});
}

}  // namespace DailyTaskList
