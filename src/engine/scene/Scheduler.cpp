/*
 * Keeps suspended coroutines in lists and resumes them when their timer, frame or token comes up.
 * Start gives each outermost task a Root with an id; its waits, even those made by tasks it
 * awaits, are filed under that id through running_. Timers, frame waiters and Wake all go through
 * Resume, whose last step, FinishIfDone, frees the root when it has ended or was stopped. Handles
 * in the lists do not own frames, so a root's waits are dropped before it is erased.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
Scheduler* g_current = nullptr;

// Restores the current scheduler when a (possibly nested) resume returns.
class CurrentScope {
public:
    explicit CurrentScope(Scheduler* s) : saved_(g_current) { g_current = s; }
    ~CurrentScope() { g_current = saved_; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Scheduler* saved_;
};
}  // namespace

struct Scheduler::Root {
    CoroutineId id;
    const Component* owner;
    Task task;
    bool cancelled = false;
};

Scheduler::Scheduler(Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() {
    // Waits hold handles into the frames; drop them before the frames go.
    timers_.clear();
    frameWaiters_.clear();
    nextFrameWaiters_.clear();
    parked_.clear();
    roots_.clear();
}

Scheduler* Scheduler::Current() { return g_current; }

Scheduler::Root* Scheduler::FindRoot(CoroutineId id) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [id](const auto& r) { return r->id == id; });
    return it == roots_.end() ? nullptr : it->get();
}

const Scheduler::Root* Scheduler::FindRoot(CoroutineId id) const {
    auto it = std::find_if(roots_.begin(), roots_.end(), [id](const auto& r) { return r->id == id; });
    return it == roots_.end() ? nullptr : it->get();
}

CoroutineId Scheduler::Start(Task task, const Component* owner) {
    if (!task.Valid() || task.Done()) return 0;
    CoroutineId id = nextId_++;
    // Taken before the move, which leaves task empty. The root must be in roots_ before Resume,
    // because FinishIfDone looks it up there.
    auto handle = task.GetHandle();
    roots_.push_back(std::make_unique<Root>(Root{id, owner, std::move(task)}));
    Resume(id, handle);
    return FindRoot(id) ? id : 0;
}

void Scheduler::Resume(CoroutineId root, std::coroutine_handle<> h) {
    {
        CurrentScope scope(this);
        // h may belong to an inner task; the outermost id is pushed so CurrentRoot files new waits
        // under it.
        running_.push_back(root);
        h.resume();
        running_.pop_back();
    }
    FinishIfDone(root);
}

void Scheduler::FinishIfDone(CoroutineId id) {
    Root* root = FindRoot(id);
    if (!root) return;
    // A frame that is still executing must not be destroyed, so the Resume further up the stack
    // does it after its pop.
    if (std::find(running_.begin(), running_.end(), id) != running_.end()) return;  // still on the stack
    bool done = root->task.Done();
    if (!done && !root->cancelled) return;
    // Copied out first, since the promise that holds it dies with the root. It is rethrown to the
    // caller only after the clean-up.
    std::exception_ptr error = done ? root->task.GetHandle().promise().exception : nullptr;
    DropWaitsOf(id);
    std::erase_if(roots_, [id](const auto& r) { return r->id == id; });
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Write(LogType::Exception, std::string("coroutine failed: ") + e.what());
        } catch (...) {
            Log::Write(LogType::Exception, "coroutine failed with an unknown exception");
        }
        std::rethrow_exception(error);
    }
}

void Scheduler::DropWaitsOf(CoroutineId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.root == id; });
    std::erase_if(frameWaiters_, [id](const auto& w) { return w.first == id; });
    std::erase_if(nextFrameWaiters_, [id](const auto& w) { return w.first == id; });
    std::erase_if(parked_, [id](const Parked& p) { return p.root == id; });
}

void Scheduler::Stop(CoroutineId id) {
    Root* root = FindRoot(id);
    if (!root) return;
    root->cancelled = true;
    FinishIfDone(id);  // a coroutine on the stack goes when it next suspends
}

void Scheduler::StopOwnedBy(const Component* owner) {
    // Ids are gathered first because Stop may erase from roots_; one that has gone meanwhile is
    // simply not found.
    std::vector<CoroutineId> ids;
    for (const auto& r : roots_) {
        if (r->owner == owner) ids.push_back(r->id);
    }
    for (CoroutineId id : ids) Stop(id);
}

bool Scheduler::IsRunning(CoroutineId id) const {
    const Root* r = FindRoot(id);
    return r && !r->cancelled;
}

void Scheduler::After(double seconds, bool unscaled, std::function<void()> fn) {
    // Counted from the event time, not from the frame's time, so chained delays do not drift: a
    // callback due at 1,000,000 that asks for 0.3 s gets 1,300,000 even if the frame stands at
    // 1,010,000.
    Micros deadline = clock_.EventTime(unscaled) + SecondsToMicros(seconds);
    timers_.push_back(Timer{deadline, unscaled, nextSeq_++, 0, {}, std::move(fn)});
}

void Scheduler::WaitUntil(std::coroutine_handle<> h, Micros deadline, bool unscaled) {
    timers_.push_back(Timer{deadline, unscaled, nextSeq_++, CurrentRoot(), h, {}});
}

void Scheduler::WaitNextFrame(std::coroutine_handle<> h) { nextFrameWaiters_.emplace_back(CurrentRoot(), h); }

std::uint64_t Scheduler::Park(std::coroutine_handle<> h) {
    std::uint64_t token = nextSeq_++;
    parked_.push_back(Parked{token, CurrentRoot(), h});
    return token;
}

void Scheduler::Wake(std::uint64_t token) {
    auto it = std::find_if(parked_.begin(), parked_.end(), [token](const Parked& p) { return p.token == token; });
    if (it == parked_.end()) return;
    // Removed before resuming, because the coroutine may park again and change the list. An
    // unknown token, such as one of a stopped coroutine, is ignored.
    Parked p = *it;
    parked_.erase(it);
    Resume(p.root, p.handle);
}

// Returns timers_.size() when nothing is due. Each deadline is tested on its own clock, then
// compared as an unscaled moment; equal moments go by seq, so of two at 500 with seq 7 and 9, 7
// runs first.
std::size_t Scheduler::EarliestDue() const {
    std::size_t best = timers_.size();
    Micros bestKey = 0;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = timers_[i];
        if (t.deadline > clock_.Now(t.unscaled)) continue;
        Micros key = clock_.ToUnscaled(t.deadline, t.unscaled);
        if (best == timers_.size() || key < bestKey || (key == bestKey && t.seq < timers_[best].seq)) {
            best = i;
            bestKey = key;
        }
    }
    return best;
}

bool Scheduler::HasDueEvent(Micros& when) const {
    std::size_t i = EarliestDue();
    if (i == timers_.size()) return false;
    when = clock_.ToUnscaled(timers_[i].deadline, timers_[i].unscaled);
    return true;
}

bool Scheduler::RunNextDue() {
    std::size_t i = EarliestDue();
    if (i == timers_.size()) return false;
    Timer t = std::move(timers_[i]);
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));

    Micros unscaled = clock_.ToUnscaled(t.deadline, t.unscaled);
    // The real-time overshoot is turned into game time: with real now 1000, deadline 900, scale
    // 0.5 and game now 600, the event's game moment is 600 - 100 * 0.5 = 550.
    Micros scaled = t.unscaled ? clock_.Now() - static_cast<Micros>(static_cast<double>(clock_.Now(true) - t.deadline) *
                                                                   static_cast<double>(clock_.TimeScale()))
                               : t.deadline;
    clock_.SetEventTime(scaled, unscaled);
    if (t.handle) {
        Resume(t.root, t.handle);
    } else if (t.callback) {
        t.callback();
    }
    clock_.ResetEventTime();
    return true;
}

void Scheduler::RunFrameWaiters() {
    // Waits made during this pass land in the emptied next-frame list, so a loop on NextFrame runs
    // once a frame.
    frameWaiters_.swap(nextFrameWaiters_);
    nextFrameWaiters_.clear();
    // Taken from the front one by one, because a resumed coroutine may stop another and erase its
    // entry here.
    while (!frameWaiters_.empty()) {
        auto [root, handle] = frameWaiters_.front();
        frameWaiters_.erase(frameWaiters_.begin());
        Resume(root, handle);
    }
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    Scheduler* s = Scheduler::Current();
    if (!s) throw std::logic_error("WaitSeconds awaited outside a scheduled coroutine");
    if (seconds <= 0.0) {
        s->WaitNextFrame(h);  // a zero wait yields one frame, so loops cannot spin
        return;
    }
    s->WaitUntil(h, s->GetClock().EventTime(unscaled) + SecondsToMicros(seconds), unscaled);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    Scheduler* s = Scheduler::Current();
    if (!s) throw std::logic_error("NextFrame awaited outside a scheduled coroutine");
    s->WaitNextFrame(h);
}

}  // namespace engine
