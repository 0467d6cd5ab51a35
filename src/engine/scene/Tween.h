// Tweens: a value animated over normalised time 0..1 through an easing,
// bound to a target node and killed with it. A tween starts at the event time
// it was made (so chains keep exact timing), may wait a delay, loop (restart
// or yoyo), run on real time, and call back when it completes. Awaiting a
// handle in a coroutine waits for the tween to complete or be killed.
//
//   DoScale(node, 1.2f, 0.3).SetEase(Ease::OutBack).OnComplete([] { ... });
//   co_await DoAnchorPos(node, {0, 0}, 0.25);
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Node.h"

namespace engine {

class Scheduler;
class TweenManager;

enum class LoopType { Restart, Yoyo };

using TweenId = std::uint64_t;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    // loops < 0 runs for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops the tween; with `complete` it jumps to its end and calls back.
    void Kill(bool complete = false);
    bool IsActive() const;
    TweenId Id() const { return id_; }

    bool await_ready() const { return !IsActive(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    TweenManager* manager_ = nullptr;
    TweenId id_ = 0;
};

class TweenManager {
public:
    TweenManager(Clock& clock, Scheduler& scheduler);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // `capture` runs once when the tween starts (after its delay), to take the
    // start value; `apply` receives the eased progress (may leave 0..1 for
    // overshooting easings).
    TweenHandle Add(const Node* target, double duration, std::function<void()> capture,
                    std::function<void(float)> apply);

    void KillAll(const Node* target, bool complete = false);
    std::size_t ActiveCount() const;

    // Frame loop: the earliest tween that ended by now, as an unscaled moment.
    // Running it right after finding it spares a second search.
    bool HasDueEvent(Micros& when);
    bool RunNextDue();
    // Applies every running tween at the current time and drops dead ones.
    void ApplyRunning();

private:
    friend class TweenHandle;
    struct Tween;
    Tween* Find(TweenId id);
    // The tween that ended first by now (its end as an unscaled moment in `when`), or null.
    Tween* EarliestDue(Micros& when) const;
    void Finish(Tween& t, bool callBack);
    Micros EndTime(const Tween& t) const;
    float ProgressAt(const Tween& t, Micros elapsed) const;

    Clock& clock_;
    Scheduler& scheduler_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
    // What HasDueEvent found, good while no tween changed (`changes_`) in the same frame.
    std::uint64_t changes_ = 0;
    struct Found {
        Tween* tween = nullptr;
        Micros when = 0;
        std::uint64_t changes = 0;
        Micros now = -1;
    } found_;
};

// Tweens of a node's layout. The end value is given; the start is the value
// when the tween starts.
TweenHandle DoAnchorPos(Node& node, Vec2 to, double duration);
TweenHandle DoAnchorPosX(Node& node, float to, double duration);
TweenHandle DoAnchorPosY(Node& node, float to, double duration);
TweenHandle DoMove(Node& node, Vec2 worldTo, double duration);
TweenHandle DoMoveY(Node& node, float worldY, double duration);
TweenHandle DoScale(Node& node, Vec2 to, double duration);
TweenHandle DoScale(Node& node, float to, double duration);
TweenHandle DoRotate(Node& node, float degrees, double duration);
TweenHandle DoSize(Node& node, Vec2 to, double duration);
// A plain value from `from` to `to`, handed to `setter`; bound to `owner`.
TweenHandle DoValue(Node& owner, float from, float to, double duration, std::function<void(float)> setter);

}  // namespace engine
