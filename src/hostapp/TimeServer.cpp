/*
 * Reads the system clock for each text and formats it as local time, alone or in a small JSON
 * object.
 */
#include "hostapp/TimeServer.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

std::string LocalTimeText(const std::tm& local, const char* format) {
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

std::string LocalTimeNow() { return LocalTimeText(LocalNow(), "%Y-%m-%d %H:%M:%S"); }

std::string LocalServerTimeAnswer() {
    return nlohmann::json{{"sysTime1", LocalTimeText(LocalNow(), "%Y%m%d%H%M%S")}, {"sysTime2", LocalTimeNow()}}
        .dump();
}
