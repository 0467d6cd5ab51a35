// The desktop host app's server-time service (served by its LoopbackServer):
// GET kServerTimePath answers the game's local time in the server-time
// service's format, so daily features work offline and a headless run crosses
// midnight on its virtual clock.
#pragma once

#include <cstdint>
#include <string>

inline constexpr const char* kServerTimePath = "/api/getSysTime.do";

// The local time now as "yyyy-MM-dd HH:mm:ss".
std::string LocalTimeNow();
// A local time of the game's clock (microseconds since 1970 on the local calendar) as "yyyy-MM-dd HH:mm:ss".
std::string LocalTimeText(std::int64_t localMicros);
// {"sysTime1": "yyyyMMddHHmmss", "sysTime2": "yyyy-MM-dd HH:mm:ss"} of `localTime` ("yyyy-MM-dd HH:mm:ss").
std::string ServerTimeAnswer(const std::string& localTime);
