/*
 * Holds the programme's arithmetic and checks its data file, without any state of its own.
 * ParseData accepts the whole file or nothing, so its callers can index seven days and four
 * targets freely. Amounts are whole hundredths, which keeps sums exact. Times are whole seconds:
 * SecondsOf reads a server time, EndSeconds adds the programme's length and SpanOf splits what is
 * left for display.
 */
#include "bonus/NoviceBenefitsRules.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace NoviceBenefitsRules {

namespace {
constexpr std::array<int, kDays> kClaims{200, 230, 230, 150, 128, 100, 80};
// In task order: the position here is the index in targets and the row's id in the panel.
constexpr std::array<const char*, kTasks> kFields{"hbTarget", "arriveLevel", "finishTask", "watchVideo"};
}  // namespace

std::optional<std::vector<NoviceBenefitsDataItem>> ParseData(std::string_view json) {
    // Parses without exceptions; broken text gives a discarded value, which the is_object test
    // below turns away.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    const auto fail = [](const std::string& why) {
        engine::Log::Error("novice benefits data: " + why);
        return std::nullopt;
    };
    if (!root.is_object() || !root.contains("NoviceBenefitsData") || !root["NoviceBenefitsData"].is_array()) {
        return fail("no list \"NoviceBenefitsData\"");
    }
    const nlohmann::json& days = root["NoviceBenefitsData"];
    if (days.size() != kDays) return fail(std::to_string(days.size()) + " days instead of 7");
    std::vector<NoviceBenefitsDataItem> items;
    for (const nlohmann::json& day : days) {
        NoviceBenefitsDataItem item;
        for (int task = 0; task < kTasks; ++task) {
            const char* field = kFields[static_cast<std::size_t>(task)];
            // The order matters: the type is tested before the value is read, and the upper limit
            // makes the later conversion to int fit.
            if (!day.is_object() || !day.contains(field) || !day[field].is_number_integer() || day[field].get<long long>() < 1 ||
                day[field].get<long long>() > 1000000) {
                return fail("day " + std::to_string(items.size() + 1) + " has no target " + field + " from 1 to 1000000");
            }
            item.targets[static_cast<std::size_t>(task)] = day[field].get<int>();
        }
        items.push_back(item);
    }
    return items;
}

// A day outside 0-6 gets the nearest day's amount instead of reading past the table.
int ClaimHundredths(int day) { return kClaims[static_cast<std::size_t>(std::clamp(day, 0, kDays - 1))]; }

int BarGoalHundredths() {
    int total = 0;
    // One day's claims add up to 1118, and four tasks a day make the goal 4472, or 44.72.
    for (int claim : kClaims) total += claim * kTasks;
    return total;
}

float Fill(double progress, int target) {
    if (target < 1) return 0.0f;  // the data file admits none
    return static_cast<float>(std::clamp(progress / target, 0.0, 1.0));
}

std::optional<std::int64_t> SecondsOf(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    const std::string copy(text);
    // The copy gives sscanf a terminated string. The extra %c catches a trailing character: seven
    // values read instead of six means the text isn't a plain date and time.
    if (copy.size() != 19 ||
        std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                           std::chrono::day{static_cast<unsigned>(d)}};
    // Refuses dates that don't exist, such as 30 February, before they're turned into days.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    const auto days = std::chrono::sys_days{date}.time_since_epoch().count();
    // For example, "1970-01-02 00:00:01" gives 86401.
    return static_cast<std::int64_t>(days) * 86400 + h * 3600 + mi * 60 + s;
}

std::int64_t EndSeconds(std::int64_t firstOpened) { return firstOpened + std::int64_t{kActivityDays} * 86400; }

Span SpanOf(std::int64_t seconds) {
    // A span that has run out shows as zeros. As an example of the split, 93784 s are 1 day, 2
    // hours, 3 minutes and 4 seconds.
    seconds = std::max<std::int64_t>(seconds, 0);
    Span span;
    span.days = static_cast<int>(seconds / 86400);
    span.hours = static_cast<int>(seconds % 86400 / 3600);
    span.minutes = static_cast<int>(seconds % 3600 / 60);
    span.seconds = static_cast<int>(seconds % 60);
    return span;
}

}  // namespace NoviceBenefitsRules
