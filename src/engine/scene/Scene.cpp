/*
 * Runs the node tree frame by frame and drives the life of its components. A frame makes the
 * queued Start calls, walks the tree for updates, hands over to scheduler and tweens, and destroys
 * queued nodes last. Activation and teardown go through EnableComponent and DisableComponent,
 * whose flags pair OnEnable with OnDisable. Starts and plain Destroy calls made in callbacks wait
 * in pending lists for their step.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Scene::Scene(Services* services)
    : services_(services), scheduler_(clock_), tweens_(clock_, scheduler_), root_(std::make_unique<Node>("Root")) {
    root_->rect.sizeDelta = {1080.0f, 1920.0f};
    root_->scene_ = this;
}

Scene::~Scene() {
    // Components may stop coroutines and kill tweens as they go.
    if (root_) TearDown(*root_);
    root_.reset();
}

Services& Scene::GetServices() const {
    if (!services_) throw std::logic_error("scene has no services");
    return *services_;
}

void Scene::Tick(Micros unscaledDelta) {
    BeginFrame(unscaledDelta);
    RunFrame();
}

void Scene::BeginFrame(Micros unscaledDelta) { clock_.Advance(unscaledDelta); }

void Scene::RunFrame() {
    RunStarts();
    UpdateTree(*root_, clock_.DeltaTime());
    scheduler_.RunFrameWaiters();
    RunTimedEvents();
    tweens_.ApplyRunning();
    ProcessDestroys();
}

void Scene::RunStarts() {
    // Starting may enable components that start next frame. One that was
    // disabled meanwhile is queued again when it is enabled again.
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& [ref, component] : batch) {
        Node* node = ref.Get();
        if (!node || node->IsDestroying()) continue;
        component->startQueued_ = false;
        if (component->started_ || !component->IsActiveAndEnabled()) continue;
        // Set before the call, so disabling and enabling the component inside Start does not queue
        // it again.
        component->started_ = true;
        component->Start();
    }
}

bool Scene::UpdateTree(Node& node, float dt) {
    // A hidden subtree keeps its own mark and tells its parent nothing: showing it marks the parent again.
    if (!node.activeSelf_ || node.destroying_) return false;
    if (!node.mayUpdate_) return false;
    bool updates = false;
    // Indexed, because Update may add components and reallocate the vector.
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component* c = node.components_[i].get();
        if (!c->updates_) continue;
        if (c->enabled_ && c->started_ && c->awoken_) c->Update(dt);
        updates = updates || c->updates_;
        // The component hid its own node: the rest is skipped, and mayUpdate_ stays set for when
        // it is shown.
        if (!node.activeSelf_) return true;
    }
    // The recursive call stands before ||, so a true updates cannot short-circuit it and skip the
    // remaining siblings.
    for (std::size_t i = 0; i < node.children_.size(); ++i) updates = UpdateTree(*node.children_[i], dt) || updates;
    // Whatever a component adds during the walk, that component updates, so this node stays true;
    // an addition behind the walk marked its own ancestors.
    node.mayUpdate_ = updates;
    return updates;
}

template <class Call>
void Scene::ForActiveComponents(Node& node, const Call& call) {
    if (!node.activeSelf_ || node.destroying_) return;
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component* c = node.components_[i].get();
        if (c->enabled_ && c->awoken_) call(*c);
    }
    for (std::size_t i = 0; i < node.children_.size(); ++i) ForActiveComponents(*node.children_[i], call);
}

void Scene::SendApplicationPause(bool paused) {
    ForActiveComponents(*root_, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::SendApplicationQuit() {
    ForActiveComponents(*root_, [](Component& c) { c.OnApplicationQuit(); });
}

void Scene::RunTimedEvents() {
    // Waits, delayed calls and tween ends, earliest first, until none is due.
    for (;;) {
        Micros waitAt = 0;
        Micros tweenAt = 0;
        bool wait = scheduler_.HasDueEvent(waitAt);
        bool tween = tweens_.HasDueEvent(tweenAt);
        if (!wait && !tween) break;
        // On a tie the wait goes first: with both at 9000 the wait runs, while a tween at 8000
        // would go before it.
        if (wait && (!tween || waitAt <= tweenAt)) {
            scheduler_.RunNextDue();
        } else {
            tweens_.RunNextDue();
        }
    }
}

// A delayed request keeps only a NodeRef, so it does nothing if the node is gone by then. A node
// queued twice is destroyed once, as its second ref then reads null.
void Scene::Destroy(Node& node, double delaySeconds) {
    if (delaySeconds > 0.0) {
        NodeRef ref = node.Ref();
        scheduler_.After(delaySeconds, false, [this, ref] {
            if (Node* n = ref.Get()) Destroy(*n);
        });
        return;
    }
    if (node.destroying_ || &node == root_.get()) return;
    node.destroyRequested_ = true;
    pendingDestroys_.push_back(node.Ref());
}

void Scene::ProcessDestroys() {
    // Teardown callbacks may queue further nodes; looping until the list is empty destroys them in
    // this same frame.
    while (!pendingDestroys_.empty()) {
        auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& ref : batch) {
            if (Node* n = ref.Get()) DestroyImmediate(*n);
        }
    }
}

void Scene::DestroyImmediate(Node& node) {
    if (&node == root_.get() || node.destroying_) return;
    // Torn down while still attached, so callbacks can reach the parent; Detach then yields the
    // ownership that reset ends.
    TearDown(node);
    auto owned = node.Detach();
    owned.reset();
}

void Scene::TearDown(Node& node) {
    // OnDisable reaches the whole active subtree before the first OnDestroy in it.
    if (node.scene_ == this && node.ActiveInHierarchy()) DeactivateTree(node);
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->destroying_ = true;
        for (auto& c : n->components_) {
            if (c->awoken_) c->OnDestroy();
            // Needed here too: DisableComponent returns early for a component that was not
            // enabled, leaving its coroutines.
            scheduler_.StopOwnedBy(c.get());
        }
        for (auto& child : n->children_) stack.push_back(child.get());
    }
}

// Counts the root and hidden nodes too: a root with two childless children gives 3.
std::size_t Scene::NodeCount() const {
    std::size_t count = 0;
    std::vector<const Node*> stack{root_.get()};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& c : n->children_) stack.push_back(c.get());
    }
    return count;
}

void Scene::OnAttached(Node& node) {
    if (node.ActiveInHierarchy()) ActivateTree(node);
}

void Scene::ActivateTree(Node& node) {
    if (!node.activeSelf_ || node.destroying_) return;
    for (std::size_t i = 0; i < node.components_.size(); ++i) EnableComponent(*node.components_[i]);
    for (std::size_t i = 0; i < node.children_.size(); ++i) ActivateTree(*node.children_[i]);
}

// Must run while activeSelf_ is still true, or the walk ends at once and no OnDisable is sent.
void Scene::DeactivateTree(Node& node) {
    if (!node.activeSelf_) return;
    for (std::size_t i = 0; i < node.components_.size(); ++i) DisableComponent(*node.components_[i]);
    for (std::size_t i = 0; i < node.children_.size(); ++i) DeactivateTree(*node.children_[i]);
}

void Scene::EnableComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, which may have hidden the node or disabled the component.
    if (c.enabled_ && !c.enabledCalled_ && c.node_->ActiveInHierarchy() && !c.node_->destroying_) {
        c.enabledCalled_ = true;
        c.OnEnable();
        // Enabling, disabling and enabling again before the next RunStarts leaves a single entry
        // in the queue.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStarts_.emplace_back(c.node_->Ref(), &c);
        }
    }
}

void Scene::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
    // Comes after OnDisable, so coroutines started there stop as well.
    scheduler_.StopOwnedBy(&c);
}

}  // namespace engine
