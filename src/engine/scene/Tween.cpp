/*
 * Moves values over time: each tween maps elapsed clock time to a progress, eases it and passes it
 * to its apply function. Add stores the tween and returns a handle that finds it again by id, so a
 * handle that outlives its tween has no effect. Finite tweens end through HasDueEvent and
 * RunNextDue, while ApplyRunning writes the values in between. Finish only marks a tween dead;
 * ApplyRunning frees it later. changes_ counts edits that may move an end and tells RunNextDue
 * whether the last search still holds.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

struct TweenManager::Tween {
    TweenId id;
    NodeRef target;
    // Tells a tween made without a target from one whose target has been destroyed.
    bool hasTarget;
    // Both clocks are noted, because SetUnscaled may choose between them after Add.
    Micros startScaled;
    Micros startUnscaled;
    Micros delay = 0;
    Micros duration;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool started = false;
    bool dead = false;
    std::function<void()> capture;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::vector<std::uint64_t> waiters;

    Micros Start() const { return (unscaled ? startUnscaled : startScaled) + delay; }
};

TweenManager::TweenManager(Clock& clock, Scheduler& scheduler) : clock_(clock), scheduler_(scheduler) {}
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(const Node* target, double duration, std::function<void()> capture,
                              std::function<void(float)> apply) {
    auto t = std::make_unique<Tween>();
    t->id = nextId_++;
    t->target = NodeRef(target);
    t->hasTarget = target != nullptr;
    t->startScaled = clock_.EventTime(false);
    t->startUnscaled = clock_.EventTime(true);
    t->duration = std::max<Micros>(0, SecondsToMicros(duration));
    t->capture = std::move(capture);
    t->apply = std::move(apply);
    TweenId id = t->id;
    tweens_.push_back(std::move(t));
    ++changes_;
    return {this, id};
}

TweenManager::Tween* TweenManager::Find(TweenId id) {
    // From the newest: a handle is mostly used right after its tween was made.
    for (auto t = tweens_.rbegin(); t != tweens_.rend(); ++t) {
        if ((*t)->id == id) return (*t)->dead ? nullptr : t->get();
    }
    return nullptr;
}

// A tween from 100 with delay 50, duration 200 and 3 loops ends at 750. Endless tweens, with
// negative loops, have no end and must be filtered out by the caller.
Micros TweenManager::EndTime(const Tween& t) const {
    return t.Start() + t.duration * t.loops;
}

float TweenManager::ProgressAt(const Tween& t, Micros elapsed) const {
    // Avoids dividing by zero and goes straight to the final value, which for an even number of
    // Yoyo loops is the start.
    if (t.duration <= 0) return t.loopType == LoopType::Yoyo && t.loops % 2 == 0 ? 0.0f : 1.0f;
    // Within the first loop, where nearly every step falls: no 64-bit division.
    if (elapsed >= 0 && elapsed < t.duration) return static_cast<float>(elapsed) / static_cast<float>(t.duration);
    Micros loop = elapsed / t.duration;
    if (t.loops > 0 && loop >= t.loops) {
        bool backAtStart = t.loopType == LoopType::Yoyo && t.loops % 2 == 0;
        return backAtStart ? 0.0f : 1.0f;
    }
    // For duration 200 and elapsed 250, loop is 1 and frac is 0.25; Yoyo plays odd loops
    // backwards, giving 0.75.
    float frac = static_cast<float>(elapsed - loop * t.duration) / static_cast<float>(t.duration);
    if (t.loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1.0f - frac;
    return frac;
}

void TweenManager::Finish(Tween& t, bool callBack) {
    t.dead = true;
    ++changes_;
    // Moved out before the calls, so a callback that reaches this tween again finds it dead and
    // nothing runs twice. Waiting coroutines wake after the callback, and also on a kill without
    // one.
    auto waiters = std::move(t.waiters);
    auto done = std::move(t.onComplete);
    if (callBack && done) done();
    for (auto token : waiters) scheduler_.Wake(token);
}

TweenManager::Tween* TweenManager::EarliestDue(Micros& when) const {
    Tween* next = nullptr;
    for (const auto& t : tweens_) {
        if (t->dead || t->loops < 0) continue;
        Micros end = EndTime(*t);
        if (end > clock_.Now(t->unscaled)) continue;
        Micros key = clock_.ToUnscaled(end, t->unscaled);
        // Strictly less, so of two tweens ending together the one added first goes first.
        if (!next || key < when) {
            next = t.get();
            when = key;
        }
    }
    return next;
}

bool TweenManager::HasDueEvent(Micros& when) {
    // Braces evaluate left to right, so `when` already holds the result of EarliestDue as it is
    // copied.
    found_ = {EarliestDue(when), when, changes_, clock_.Now(true)};
    return found_.tween != nullptr;
}

bool TweenManager::RunNextDue() {
    Micros bestKey = found_.when;
    const bool fresh = found_.changes == changes_ && found_.now == clock_.Now(true);
    Tween* next = fresh ? found_.tween : EarliestDue(bestKey);
    found_ = {};
    if (!next) return false;
    Tween& t = *next;
    if (t.hasTarget && !t.target) {
        Finish(t, false);  // its target is gone: killed with it
        return true;
    }
    Micros end = EndTime(t);
    Micros scaled = t.unscaled ? clock_.Now() - (clock_.Now(true) - end) : end;
    clock_.SetEventTime(scaled, bestKey);
    // A short tween can start and end between two frames, so its first step may be this last one.
    if (!t.started && t.capture) t.capture();
    t.started = true;
    if (t.apply) t.apply(Evaluate(t.ease, ProgressAt(t, t.duration * std::max(1, t.loops))));
    // Runs while the event time is still set, so a tween added by the callback starts at this end:
    // ended at 900 in a frame at 1000, the follower is already 100 in when ApplyRunning comes.
    Finish(t, true);
    clock_.ResetEventTime();
    return true;
}

void TweenManager::ApplyRunning() {
    // By index, as apply and capture may add tweens; the tweens themselves stay put, being held by
    // pointer.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.dead) continue;
        if (t.hasTarget && !t.target) {
            Finish(t, false);
            continue;
        }
        Micros elapsed = clock_.Now(t.unscaled) - t.Start();
        if (elapsed < 0) continue;
        if (!t.started) {
            t.started = true;
            if (t.capture) t.capture();
        }
        if (t.apply) t.apply(Evaluate(t.ease, ProgressAt(t, elapsed)));
    }
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void TweenManager::KillAll(const Node* target, bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (!t.dead && t.hasTarget && t.target.Get() == target) TweenHandle(this, t.id).Kill(complete);
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // changes_ is left alone here, since the ease does not move the end.
    if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    if (auto* t = manager_ ? manager_->Find(id_) : nullptr) {
        t->delay = std::max<Micros>(0, SecondsToMicros(seconds));
        ++manager_->changes_;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* t = manager_ ? manager_->Find(id_) : nullptr) {
        // Zero is taken as one loop; a negative count stays and makes the tween endless.
        t->loops = loops == 0 ? 1 : loops;
        t->loopType = type;
        ++manager_->changes_;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* t = manager_ ? manager_->Find(id_) : nullptr) {
        t->unscaled = unscaled;
        ++manager_->changes_;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    auto* t = manager_ ? manager_->Find(id_) : nullptr;
    if (!t) return;
    // With complete, the final value is written first, unless the target has gone; without it the
    // value stays where it is.
    if (complete && !(t->hasTarget && !t->target)) {
        if (!t->started && t->capture) t->capture();
        t->started = true;
        if (t->apply) t->apply(Evaluate(t->ease, manager_->ProgressAt(*t, t->duration * std::max(1, t->loops))));
    }
    manager_->Finish(*t, complete);
}

bool TweenHandle::IsActive() const { return manager_ && manager_->Find(id_) != nullptr; }

void TweenHandle::await_suspend(std::coroutine_handle<> h) const {
    Scheduler* s = Scheduler::Current();
    auto* t = manager_ ? manager_->Find(id_) : nullptr;
    if (!s || !t) {
        h.resume();
        return;
    }
    // Finish wakes the token whether the tween completes or is killed, so the coroutine does not
    // hang.
    t->waiters.push_back(s->Park(h));
}

namespace {

TweenManager& TweensOf(Node& node) { return node.GetScene()->Tweens(); }

// A tween from the value read at start to `to`, written through `set`. The
// start value is read by the first step, which always follows the start at
// once; one function holds it, with no capture function and no shared value.
template <class V, class Get, class Set>
TweenHandle Between(Node& node, V to, double duration, Get get, Set set) {
    return TweensOf(node).Add(&node, duration, nullptr,
                              [ref = node.Ref(), from = std::optional<V>(), to, get, set](float p) mutable {
                                  Node* n = ref.Get();
                                  if (!n) return;
                                  // Read at the first step, so a delayed tween starts from the
                                  // value after the delay: made at 0, moved to 40 meanwhile, with
                                  // to = 100, half progress gives 70.
                                  if (!from) from = get(*n);
                                  set(*n, Lerp(*from, to, p));
                              });
}

}  // namespace

TweenHandle DoAnchorPos(Node& node, Vec2 to, double duration) {
    return Between(node, to, duration, [](Node& n) { return n.rect.anchoredPosition; },
                   [](Node& n, Vec2 v) { n.rect.anchoredPosition = v; });
}

TweenHandle DoAnchorPosX(Node& node, float to, double duration) {
    return Between(node, to, duration, [](Node& n) { return n.rect.anchoredPosition.x; },
                   [](Node& n, float v) { n.rect.anchoredPosition.x = v; });
}

TweenHandle DoAnchorPosY(Node& node, float to, double duration) {
    return Between(node, to, duration, [](Node& n) { return n.rect.anchoredPosition.y; },
                   [](Node& n, float v) { n.rect.anchoredPosition.y = v; });
}

TweenHandle DoMove(Node& node, Vec2 worldTo, double duration) {
    return Between(node, worldTo, duration, [](Node& n) { return n.WorldPosition(); },
                   [](Node& n, Vec2 v) { n.SetWorldPosition(v); });
}

TweenHandle DoMoveY(Node& node, float worldY, double duration) {
    // x is read anew on each step, so other movement along x is kept.
    return Between(node, worldY, duration, [](Node& n) { return n.WorldPosition().y; },
                   [](Node& n, float y) { n.SetWorldPosition({n.WorldPosition().x, y}); });
}

TweenHandle DoScale(Node& node, Vec2 to, double duration) {
    return Between(node, to, duration, [](Node& n) { return n.scale; }, [](Node& n, Vec2 v) { n.scale = v; });
}

TweenHandle DoScale(Node& node, float to, double duration) { return DoScale(node, Vec2{to, to}, duration); }

// Degrees are interpolated as plain numbers, without taking the shorter way: from 350 to 10 it
// turns back through 340 degrees.
TweenHandle DoRotate(Node& node, float degrees, double duration) {
    return Between(node, degrees, duration, [](Node& n) { return n.rotation; }, [](Node& n, float v) { n.rotation = v; });
}

TweenHandle DoSize(Node& node, Vec2 to, double duration) {
    return Between(node, to, duration, [](Node& n) { return n.Size(); }, [](Node& n, Vec2 v) { n.SetSize(v); });
}

// owner only ties the tween's life to a node: RunNextDue, ApplyRunning and Kill check it before
// applying, so setter is not called once the node is gone.
TweenHandle DoValue(Node& owner, float from, float to, double duration, std::function<void(float)> setter) {
    return TweensOf(owner).Add(&owner, duration, nullptr,
                               [from, to, setter = std::move(setter)](float p) { setter(Lerp(from, to, p)); });
}

}  // namespace engine
