// The scene: the root of the node tree and the frame loop over it. A frame
// advances the clock, starts new components, updates every active one, runs
// the timed events that fell due in the frame (waits, delayed calls, tween
// ends) in the order of their moments, applies the running tweens, and
// finally destroys the nodes marked for destruction.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Tween.h"

namespace engine {

class Services;

class Scene {
public:
    explicit Scene(Services* services = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The root covers the 1080 x 1920 canvas; world origin is its centre.
    Node& Root() { return *root_; }
    Clock& GetClock() { return clock_; }
    Scheduler& GetScheduler() { return scheduler_; }
    TweenManager& Tweens() { return tweens_; }
    Services& GetServices() const;
    bool HasServices() const { return services_ != nullptr; }

    // One frame of `unscaledDelta` real time.
    void Tick(Micros unscaledDelta);
    // The parts of a frame, for loops that dispatch input between them.
    void BeginFrame(Micros unscaledDelta);
    void RunFrame();

    // Tells every active, awake component that the application paused or
    // resumed, or that it quits (before anything is torn down).
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Marks a node for destruction at the end of the frame (or after `delay`
    // seconds of game time).
    void Destroy(Node& node, double delaySeconds = 0.0);
    // Destroys a node now. Not for a node whose component is running.
    void DestroyImmediate(Node& node);

    std::size_t NodeCount() const;

    // Lifecycle plumbing for Node and Component.
    void OnAttached(Node& node);
    void ActivateTree(Node& node);
    void DeactivateTree(Node& node);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);

private:
    void RunStarts();
    // Updates the active components at and below `node`; whether any there may update.
    bool UpdateTree(Node& node, float dt);
    template <class Call>
    void ForActiveComponents(Node& node, const Call& call);
    void RunTimedEvents();
    void ProcessDestroys();
    void TearDown(Node& node);

    Services* services_;
    Clock clock_;
    Scheduler scheduler_;
    TweenManager tweens_;
    std::unique_ptr<Node> root_;
    std::vector<std::pair<NodeRef, Component*>> pendingStarts_;
    std::vector<NodeRef> pendingDestroys_;
};

}  // namespace engine
