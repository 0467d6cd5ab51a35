/*
 * Formats the machine's clock or the game's own microsecond clock as one fixed text layout, and
 * wraps such a text in the JSON that the time service answers.
 */
#include "hostapp/TimeServer.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

std::string Formatted(const std::tm& local, const char* format) {
    std::ostringstream text;
    text << std::put_time(&local, format);
    return text.str();
}

std::tm LocalNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills the caller's own tm, where localtime would share one static buffer between
    // threads.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

std::string LocalTimeText(std::int64_t localMicros) {
    // The micros already count the local offset, so the calendar fields are read as UTC's.
    std::time_t seconds = static_cast<std::time_t>(localMicros / 1000000);
    // Division rounds toward zero, so times before 1970 need one second less: -1 gives 0,
    // corrected to -1, which is 23:59:59 of the day before.
    if (localMicros % 1000000 < 0) --seconds;
    std::tm local{};
    gmtime_r(&seconds, &local);
    return Formatted(local, "%Y-%m-%d %H:%M:%S");
}

std::string LocalTimeNow() { return Formatted(LocalNow(), "%Y-%m-%d %H:%M:%S"); }

std::string ServerTimeAnswer(const std::string& localTime) {
    std::string digits;
    for (char c : localTime) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return nlohmann::json{{"sysTime1", digits}, {"sysTime2", localTime}}.dump();
}
