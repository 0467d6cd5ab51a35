// The novice benefits' rules, apart from the panel: the seven days' targets
// of the data file, the claim amounts by day, the bar's goal, a row's fill
// and the deadline's span, counted on the server's date and time only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NoviceBenefitsRules {

inline constexpr int kDays = 7;
inline constexpr int kTasks = 4;          // envelope money, levels passed, tasks finished, videos watched
inline constexpr int kActivityDays = 5;   // the programme lasts this long after its first opening

// One day's targets, in task order.
struct NoviceBenefitsDataItem {
    std::array<int, kTasks> targets{};
};

// The data file's "NoviceBenefitsData": seven records of four targets of at
// least 1; nullopt, logged, for a file that is not that.
std::optional<std::vector<NoviceBenefitsDataItem>> ParseData(std::string_view json);

// A claim of day tab `day` (0-6), in hundredths: 2.00, 2.30, 2.30, 1.50, 1.28, 1.00, 0.80.
int ClaimHundredths(int day);
// What every claim of every day adds up to: the bar's goal, in hundredths.
int BarGoalHundredths();
// A row's fill: progress over target, in 0-1.
float Fill(double progress, int target);

// Seconds since 1970 of a server time "yyyy-MM-dd HH:mm:ss" taken as UTC; nullopt when it is not one.
std::optional<std::int64_t> SecondsOf(std::string_view serverTime);
// When the programme that first opened at `firstOpened` ends.
std::int64_t EndSeconds(std::int64_t firstOpened);

// A span of seconds in days, hours, minutes and seconds.
struct Span {
    int days = 0, hours = 0, minutes = 0, seconds = 0;
};
Span SpanOf(std::int64_t seconds);

}  // namespace NoviceBenefitsRules
