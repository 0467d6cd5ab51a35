/*
 * Makes, converts and checks whole dates as eight digits, so that days can be compared as plain
 * strings.
 */
#include "bonus/LocalDate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace LocalDate {

std::string Text(std::int64_t localMicros) {
    using namespace std::chrono;
    // The offset is already in the count, so no time zone is applied here. Rounding down keeps
    // times before 1970 on their right day too.
    const sys_days day = floor<days>(sys_time<microseconds>(microseconds(localMicros)));
    const year_month_day date(day);
    char text[16];
    // The padding with zeros holds the length at eight: 5 March 2030 gives "20300305".
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string FromServerDate(const std::string& date) {
    std::string text;
    std::ranges::copy_if(date, std::back_inserter(text), [](char c) { return c != '-'; });
    return text;
}

bool IsWhole(const std::string& text) {
    // Only length and digits are tested, not the calendar: "99999999" passes.
    return text.size() == 8 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace LocalDate
