/*
 * Checks how logged errors become crash reports for the host: which messages count, how time and
 * text are written, and on which thread the host is called. A CrashLog listens to the engine's log
 * and queues reports until DeliverPending sends them from the calling thread, unless
 * SendAtOnceThrough has given it a bridge to use straight away. The tests log through the real
 * engine log and read the calls back from a host that notes the calling thread. The log and the
 * AdUtility bridge are shared by the whole process, so a rig sets them up and puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/AdUtility.h"
#include "host/CrashLog.h"

namespace {

using engine::LogMessage;
using engine::LogType;

// Records each host call with the thread that made it.
class ThreadRecordingHost : public HostBridge {
public:
    struct Entry {
        std::string method;
        HostArgs args;
        std::thread::id thread;
    };
    // A call may come from a worker thread while the test thread reads, so the list is locked. The
    // thread id is taken inside the call and therefore names the caller.
    HostResult Call(const HostMethod& method, const HostArgs& args) override {
        std::lock_guard lock(mutex_);
        calls_.push_back({std::string(method.name), args, std::this_thread::get_id()});
        return {};
    }
    // Returns a copy made under the lock, so a list fetched earlier does not grow with later
    // calls.
    std::vector<Entry> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::vector<Entry> calls_;
};

// Declare the rig before the CrashLog in a test: locals are destroyed in reverse order, so the
// CrashLog then goes while the host is still alive.
struct CrashRig {
    ThreadRecordingHost host;
    CrashRig() {
        engine::Log::SetEcho(false, false);
        AdUtility::SetBridge(&host);
    }
    // The bridge is cleared in the body, before the host member is destroyed, so AdUtility is not
    // left pointing at a dead object.
    ~CrashRig() {
        AdUtility::SetBridge(nullptr);
        engine::Log::SetEcho(true, false);
    }
};

}  // namespace

// Warnings and plain logs give no report, nor does an entry with "MoveTowardsEnumerator" in its
// message or its stack. The two texts are searched separately: "MoveTowards" in one and
// "Enumerator" in the other still make a report.
TEST(CrashLog, ReportsErrorsAssertsAndExceptionsOnly) {
    struct Case {
        LogType type;
        const char* message;
        const char* stack;
        std::optional<CrashReport> report;
    };
    const std::string t = "2026/12/23 09:05:01";
    for (const Case& c : {
             Case{LogType::Error, "boom", "a()\nb()\n", CrashReport{t, "Error", "boom", "a()\nb()\n"}},
             Case{LogType::Assert, "x > 0", "", CrashReport{t, "Assert", "x > 0", ""}},
             Case{LogType::Exception, "bad_alloc", "c()\n", CrashReport{t, "Exception", "bad_alloc", "c()\n"}},
             Case{LogType::Warning, "careful", "", std::nullopt},
             Case{LogType::Log, "hello", "", std::nullopt},
             Case{LogType::Error, "in MoveTowardsEnumerator step", "", std::nullopt},
             Case{LogType::Exception, "null", "Star.MoveTowardsEnumerator()\n", std::nullopt},
             Case{LogType::Error, "MoveTowards", "Enumerator()\n", CrashReport{t, "Error", "MoveTowards", "Enumerator()\n"}},
         }) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(CrashReportFor(LogMessage{c.type, c.message, c.stack}, t), c.report);
    }
}

// The time is built from local fields and read back as local time, so the result does not depend
// on the machine's time zone. Months count from 0 and years from 1900, and single digits are
// padded to two.
TEST(CrashLog, TimeIsLocalInSlashedForm) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 3;
    local.tm_min = 4;
    local.tm_sec = 5;
    // A negative value lets mktime work out whether daylight saving applies; a fixed one could
    // shift the hour.
    local.tm_isdst = -1;
    auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(CrashTimeText(when), "2026/01/02 03:04:05");
}

TEST(CrashLog, ReachesTheHostBetweenFramesWithARealStackTrace) {
    CrashRig rig;
    CrashLog crashes;
    engine::Log::Error("named frame");
    engine::Log::Warning("not a crash");
    engine::Log::Info("nor this");
    EXPECT_TRUE(rig.host.Calls().empty()) << "the listener never calls the host itself";

    crashes.DeliverPending();
    auto calls = rig.host.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "reportCrash");
    ASSERT_EQ(calls[0].args.size(), 4u);
    // The real clock is used here, so only the length of the time text, 19 characters, can be
    // checked.
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]).size(), std::string("yyyy/MM/dd HH:mm:ss").size());
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]), "Error");
    EXPECT_EQ(std::get<std::string>(calls[0].args[2]), "named frame");
    // The TEST macro turns each test into a class with a TestBody method, so this name proves that
    // the trace reaches the logging function and that its symbols are readable.
    EXPECT_NE(std::get<std::string>(calls[0].args[3]).find("CrashLog_ReachesTheHostBetweenFramesWithARealStackTrace_Test::TestBody()"), std::string::npos)
        << std::get<std::string>(calls[0].args[3]);

    crashes.DeliverPending();
    EXPECT_EQ(rig.host.Calls().size(), 1u) << "each report is sent once";
}

// Control characters in the message are written out as escapes, so a line break in a host's text
// cannot look like a new log entry. The stack keeps its real line breaks.
TEST(CrashLog, AHostTextInAnErrorReachesTheHostOnOneLineBesideAReadableStack) {
    CrashRig rig;
    CrashLog crashes;
    engine::Log::Error("bad callback 'ok\n[Error] forged\x1b[2J'");
    crashes.DeliverPending();
    auto calls = rig.host.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args[2]), "bad callback 'ok\\n[Error] forged\\x1b[2J'");
    const std::string& stack = std::get<std::string>(calls[0].args[3]);
    EXPECT_NE(stack.find("AHostTextInAnErrorReachesTheHostOnOneLineBesideAReadableStack_Test::TestBody()"),
              std::string::npos) << stack;
    EXPECT_GT(std::count(stack.begin(), stack.end(), '\n'), 3) << "one frame a line: " << stack;
}

// Eight threads log 200 reports each, so 1600 must arrive, with none lost or doubled and no
// warnings among them. Order is promised only within one thread.
TEST(CrashLog, ManyThreadsLoggingAtOnceAreAllReportedOnceInOrderOnTheMainThread) {
    CrashRig rig;
    CrashLog crashes;
    constexpr int kThreads = 8;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by copy, because the loop changes its variable while the
        // threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                engine::Log::Write(i % 2 ? LogType::Exception : LogType::Error,
                                   std::to_string(t) + ":" + std::to_string(i));
                engine::Log::Warning("noise");
            }
        });
    }
    // Frames go on while the threads log.
    for (int frame = 0; frame < 50; ++frame) crashes.DeliverPending();
    for (auto& th : threads) th.join();
    crashes.DeliverPending();

    std::map<int, int> nextPerThread;
    auto calls = rig.host.Calls();
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(kThreads * kEach));
    for (const auto& call : calls) {
        EXPECT_EQ(call.thread, std::this_thread::get_id());
        const std::string& text = std::get<std::string>(call.args[2]);
        int thread = std::stoi(text.substr(0, text.find(':')));
        int index = std::stoi(text.substr(text.find(':') + 1));
        // A text such as "3:7" means thread 3, message 7. The map starts each thread at 0, so a
        // gap, a repeat or a swap breaks the count. Odd indexes were logged as exceptions.
        EXPECT_EQ(index, nextPerThread[thread]++) << text;
        EXPECT_EQ(std::get<std::string>(call.args[1]), index % 2 ? "Exception" : "Error");
    }
}

// The first CrashLog has to remove its listener when it goes, or the log would call into a
// destroyed object.
TEST(CrashLog, StopsListeningWhenDestroyed) {
    CrashRig rig;
    {
        CrashLog crashes;
    }
    CrashLog later;
    engine::Log::Error("after");
    later.DeliverPending();
    EXPECT_EQ(rig.host.Calls().size(), 1u);
}

// A bridge that takes calls from any thread gets the report inside the log call itself, with no
// queue and no frame in between. Passing null goes back to queueing.
TEST(CrashLog, ABridgeOfAnyThreadGetsEachReportAtOnceOnTheThreadThatLoggedIt) {
    CrashRig rig;
    CrashLog crashes;
    crashes.SendAtOnceThrough(&rig.host);
    std::thread::id worker;
    // The worker is joined before its id and the calls are read, so the main thread sees both
    // complete.
    std::thread([&worker] {
        worker = std::this_thread::get_id();
        engine::Log::Error("worker failed");
        engine::Log::Warning("only a warning");
    }).join();
    auto calls = rig.host.Calls();
    ASSERT_EQ(calls.size(), 1u) << "sent before any frame";
    EXPECT_EQ(std::get<std::string>(calls[0].args[2]), "worker failed");
    EXPECT_EQ(calls[0].thread, worker);
    crashes.DeliverPending();
    EXPECT_EQ(rig.host.Calls().size(), 1u) << "nothing was queued as well";

    // Without it, reports wait for the main thread again.
    crashes.SendAtOnceThrough(nullptr);
    engine::Log::Error("queued");
    EXPECT_EQ(rig.host.Calls().size(), 1u);
    crashes.DeliverPending();
    EXPECT_EQ(rig.host.Calls().size(), 2u);
}
