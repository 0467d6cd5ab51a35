// A component gives a node behaviour. The scene calls its hooks in the usual
// order: Awake once when its node first becomes live and active, OnEnable and
// OnDisable on every activation change, Start before its first Update,
// Update every frame while active, OnDestroy when its node is destroyed;
// OnApplicationPause and OnApplicationQuit reach the active ones.
// Coroutines it starts belong to it and stop when it is disabled or destroyed.
#pragma once

#include "engine/scene/Scheduler.h"
#include "engine/scene/Task.h"

namespace engine {

class Node;
class Scene;
class Services;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    // The scene of the node; only valid while the node is live.
    Scene& GetScene() const;
    Services& GetServices() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an active node of a scene.
    bool IsActiveAndEnabled() const;

    CoroutineId StartCoroutine(Task task);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override Update says so on its first call, and the scene stops calling it.
    virtual void Update(float /*dt*/) { updates_ = false; }
    // One that overrides it may rest while it has nothing to do (an animator without a clip playing):
    // the scene leaves it out until it asks again.
    void SetUpdating(bool updating);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application went to the background (true) or came back (false); it quits.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool updates_ = true;         // until the base Update ran: its type has an Update of its own
};

}  // namespace engine
