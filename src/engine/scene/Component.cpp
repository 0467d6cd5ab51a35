/*
 * Links a component to its node's scene: services, enabling and coroutines are all reached through
 * the node. Turning a component on or off stores the flag first and then lets the scene run the
 * change. Coroutines are started with the component as owner, which is how they can later be
 * stopped together.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Scene& Component::GetScene() const {
    Scene* scene = node_ ? node_->GetScene() : nullptr;
    if (!scene) throw std::logic_error("component is not in a scene");
    return *scene;
}

Services& Component::GetServices() const { return GetScene().GetServices(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Scene* scene = node_ ? node_->GetScene() : nullptr;
    // Off a scene, under an inactive node or during destruction only the flag changes and the
    // scene is not called.
    if (!scene || !node_->ActiveInHierarchy() || node_->IsDestroying()) return;
    if (enabled) {
        scene->EnableComponent(*this);
    } else {
        scene->DisableComponent(*this);
    }
}

void Component::SetUpdating(bool updating) {
    updates_ = updating;
    // The scene's walk may have marked this branch as having nothing to update, so the node must
    // be marked again.
    if (updating && node_) node_->MarkMayUpdate();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awoken_ && node_ && node_->IsLive() && node_->ActiveInHierarchy();
}

CoroutineId Component::StartCoroutine(Task task) {
    // A coroutine of an inactive component would never be stopped by it.
    if (!IsActiveAndEnabled()) return 0;
    return GetScene().GetScheduler().Start(std::move(task), this);
}

void Component::StopCoroutine(CoroutineId id) {
    if (Scene* scene = node_ ? node_->GetScene() : nullptr) scene->GetScheduler().Stop(id);
}

void Component::StopAllCoroutines() {
    if (Scene* scene = node_ ? node_->GetScene() : nullptr) scene->GetScheduler().StopOwnedBy(this);
}

}  // namespace engine
