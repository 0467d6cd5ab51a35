#include "bonus/LocalDate.h"

#include <chrono>
#include <cstdio>

namespace LocalDate {

std::string Text(std::int64_t localMicros) {
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_time<microseconds>(microseconds(localMicros)));
    const year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace LocalDate
