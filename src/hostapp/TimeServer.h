// The desktop host app's server-time service (served by its LoopbackServer):
// GET kServerTimePath answers the device's local time in the server-time
// service's format, so daily features work offline.
#pragma once

#include <string>

inline constexpr const char* kServerTimePath = "/api/getSysTime.do";

// The local time now as "yyyy-MM-dd HH:mm:ss".
std::string LocalTimeNow();
// {"sysTime1": "yyyyMMddHHmmss", "sysTime2": "yyyy-MM-dd HH:mm:ss"} of the local time now.
std::string LocalServerTimeAnswer();
