// Crash reports: every error, assert and exception the engine logs, on any
// thread, goes to the host's "reportCrash" with its local time, type name,
// message and stack trace. The log listener formats and queues; the host is
// called on the main thread between frames, like every other host call. A
// bridge that takes calls from any thread (the Android host's) gets each
// report at once, on the thread that logged it, so a report is not lost when
// the main thread never reaches its next frame.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "host/HostBridge.h"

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

    // From now on each report goes to `bridge` at once, on the thread that
    // logged it (a bridge that takes calls from any thread); null: queued again.
    // The bridge must outlive this log or be replaced first.
    void SendAtOnceThrough(HostBridge* bridge);

private:
    struct Queue;
    // Shared with the listener: a logging thread may still hold a copy of it
    // after this log has stopped listening.
    std::shared_ptr<Queue> queue_;
    int listenerId_ = 0;
};
