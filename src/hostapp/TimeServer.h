// The desktop host app's server-time service: answers GET kPath on the
// loopback interface with the device's local time, in the server-time
// service's format, so daily features work offline.
#pragma once

#include <memory>
#include <string>

class TimeServer {
public:
    static constexpr const char* kPath = "/api/getSysTime.do";

    // Listens on 127.0.0.1 at a free port; Url() is empty when that failed (logged).
    TimeServer();
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    const std::string& Url() const { return url_; }

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
    std::string url_;
};

// The local time now as "yyyy-MM-dd HH:mm:ss".
std::string LocalTimeNow();
// {"sysTime1": "yyyyMMddHHmmss", "sysTime2": "yyyy-MM-dd HH:mm:ss"} of the local time now.
std::string LocalServerTimeAnswer();
