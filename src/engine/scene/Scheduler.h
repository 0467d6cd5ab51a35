// Runs the timed side of a frame: coroutine waits and delayed callbacks, in
// the order of the moments they fall due, each with the clock's event time set
// to that moment. Coroutines belong to an owner (a component) and are stopped
// with it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Task.h"

namespace engine {

class Component;
class Scheduler;

// Identifies a started coroutine; 0 means none.
using CoroutineId = std::uint64_t;

class Scheduler {
public:
    explicit Scheduler(Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Clock& GetClock() { return clock_; }

    // Starts `task` at once; it runs until its first wait. Returns 0 when it
    // finished without waiting.
    CoroutineId Start(Task task, const Component* owner);
    void Stop(CoroutineId id);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(CoroutineId id) const;
    std::size_t RunningCount() const { return roots_.size(); }

    // Calls `fn` after `seconds` of game (or real) time from the event time.
    void After(double seconds, bool unscaled, std::function<void()> fn);

    // The earliest due event (<= now), as an unscaled moment of this frame.
    bool HasDueEvent(Micros& when) const;
    // Runs the earliest due event. False when none is due.
    bool RunNextDue();
    // Resumes the coroutines that waited for the next frame.
    void RunFrameWaiters();

    // Awaiter plumbing (used by the awaitables below).
    void WaitUntil(std::coroutine_handle<> h, Micros deadline, bool unscaled);
    void WaitNextFrame(std::coroutine_handle<> h);
    // Parks a coroutine until Wake(token); returns the token.
    std::uint64_t Park(std::coroutine_handle<> h);
    void Wake(std::uint64_t token);

    static Scheduler* Current();  // the scheduler whose coroutine is running

private:
    struct Root;
    struct Timer {
        Micros deadline;
        bool unscaled;
        std::uint64_t seq;
        CoroutineId root;               // 0 for plain callbacks
        std::coroutine_handle<> handle;  // coroutine to resume, or
        std::function<void()> callback;  // callback to call
    };

    void Resume(CoroutineId root, std::coroutine_handle<> h);
    void FinishIfDone(CoroutineId root);
    void DropWaitsOf(CoroutineId root);
    Root* FindRoot(CoroutineId id);
    const Root* FindRoot(CoroutineId id) const;
    CoroutineId CurrentRoot() const { return running_.empty() ? 0 : running_.back(); }
    std::size_t EarliestDue() const;

    Clock& clock_;
    std::vector<std::unique_ptr<Root>> roots_;
    std::vector<Timer> timers_;
    std::vector<std::pair<CoroutineId, std::coroutine_handle<>>> frameWaiters_;
    std::vector<std::pair<CoroutineId, std::coroutine_handle<>>> nextFrameWaiters_;
    struct Parked { std::uint64_t token; CoroutineId root; std::coroutine_handle<> handle; };
    std::vector<Parked> parked_;
    std::vector<CoroutineId> running_;
    CoroutineId nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
};

// co_await WaitSeconds(0.3): game time (scaled); WaitSeconds(0.3, true): real time.
struct WaitSeconds {
    double seconds;
    bool unscaled = false;
    explicit WaitSeconds(double s, bool realTime = false) : seconds(s), unscaled(realTime) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): continues in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
