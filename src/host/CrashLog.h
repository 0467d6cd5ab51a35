// Crash reports: every error, assert and exception the engine logs, on any
// thread, goes to the host's "reportCrash" with its local time, type name,
// message and stack trace. The log listener only formats and queues; the host
// is called on the main thread between frames, like every other host call.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"

struct CrashReport {
    std::string time;  // local time, "yyyy/MM/dd HH:mm:ss"
    std::string type;  // "Error", "Assert" or "Exception"
    std::string condition;
    std::string stackTrace;

    bool operator==(const CrashReport&) const = default;
};

// The local time as "yyyy/MM/dd HH:mm:ss".
std::string CrashTimeText(std::chrono::system_clock::time_point when);

// The report for a logged message, or nullopt when it is not reported:
// warnings, plain messages, and any report whose text names the
// "MoveTowardsEnumerator" step (known noise, never sent).
std::optional<CrashReport> CrashReportFor(const engine::LogMessage& message, std::string time);

class CrashLog {
public:
    // Listens to the engine log from now on.
    CrashLog();
    ~CrashLog();
    CrashLog(const CrashLog&) = delete;
    CrashLog& operator=(const CrashLog&) = delete;

    // Main thread: sends what was logged since the last call, in order.
    void DeliverPending();

private:
    struct Queue;
    // Shared with the listener: a logging thread may still hold a copy of it
    // after this log has stopped listening.
    std::shared_ptr<Queue> queue_;
    int listenerId_ = 0;
};
