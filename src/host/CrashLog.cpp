/*
 * Turns engine log messages into crash reports. The listener filters and formats each message on
 * the logging thread, then either calls the bridge or appends to a queue that DeliverPending
 * empties through AdUtility. Listener and log share one Queue, whose mutex guards both the list
 * and the choice of route.
 */
#include "host/CrashLog.h"

#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

#include "host/AdUtility.h"

namespace {
constexpr std::string_view kDroppedStep = "MoveTowardsEnumerator";
}

struct CrashLog::Queue {
    // Held while a report is sent at once; recursive, since a host call may log a report of its own.
    std::recursive_mutex mutex;
    std::vector<CrashReport> reports;
    HostBridge* atOnce = nullptr;
};

std::string CrashTimeText(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return std::string(text, length);
}

std::optional<CrashReport> CrashReportFor(const engine::LogMessage& message, std::string time) {
    using engine::LogType;
    if (message.type != LogType::Error && message.type != LogType::Assert && message.type != LogType::Exception) {
        return std::nullopt;
    }
    std::string type(engine::LogTypeName(message.type));
    std::string text = "[" + time + "] " + type + ": " + message.message + "\n" + message.stackTrace;
    // The search covers the whole formatted text, so the step's name in either the message or the
    // stack trace drops the report.
    if (text.find(kDroppedStep) != std::string::npos) return std::nullopt;
    return CrashReport{std::move(time), std::move(type), message.message, message.stackTrace};
}

CrashLog::CrashLog() : queue_(std::make_shared<Queue>()) {
    // The lambda captures the shared_ptr, not `this`, so a call still running during destruction
    // keeps its Queue alive.
    listenerId_ = engine::Log::AddListener([queue = queue_](const engine::LogMessage& message) {
        auto report = CrashReportFor(message, CrashTimeText(std::chrono::system_clock::now()));
        if (!report) return;
        std::lock_guard lock(queue->mutex);
        if (queue->atOnce) {
            queue->atOnce->Call(HostMethodNamed("reportCrash"),
                                {report->time, report->type, report->condition, report->stackTrace});
        } else {
            queue->reports.push_back(std::move(*report));
        }
    });
}

CrashLog::~CrashLog() {
    // Clearing the bridge comes first: a listener call that arrives after this can only queue, and
    // no longer touches a bridge that may be gone next.
    SendAtOnceThrough(nullptr);  // waits for a report being sent
    engine::Log::RemoveListener(listenerId_);
}

void CrashLog::SendAtOnceThrough(HostBridge* bridge) {
    std::lock_guard lock(queue_->mutex);
    queue_->atOnce = bridge;
}

void CrashLog::DeliverPending() {
    std::vector<CrashReport> batch;
    {
        std::lock_guard lock(queue_->mutex);
        // Swapping keeps the lock short; a report logged while the batch is being sent joins the
        // queue for the next call.
        batch.swap(queue_->reports);
    }
    for (const CrashReport& r : batch) AdUtility::ReportCrash(r.time, r.type, r.condition, r.stackTrace);
}
