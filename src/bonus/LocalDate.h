// The daily features' days as whole local dates, "yyyyMMdd". A day of the
// month alone would make the 5th of one month the same day as the 5th of the
// next; a stored "1" to "31" from such a build never equals a whole date, so
// it reads as another day.
#pragma once

#include <cstdint>
#include <string>

namespace LocalDate {

// The date of the local time `localMicros` (microseconds since 1970 in local time).
std::string Text(std::int64_t localMicros);
// The server's date "yyyy-MM-dd" in the same form, "yyyyMMdd".
std::string FromServerDate(const std::string& date);
// Whether `text` is such a whole date (eight digits); a stored day of the month alone is not.
bool IsWhole(const std::string& text);

}  // namespace LocalDate
