/*
 * Reuses effect nodes instead of building one for each effect. A returned copy is deactivated
 * after its delay and queued under its node name; a request looks up its template's queue and
 * takes the oldest usable copy, or instantiates a new one when there is none. The queues hold
 * references rather than own the nodes, so each is checked before use.
 */
#include "effects/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/Services.h"

ObjectPool::~ObjectPool() {
    // Cleared only while it still points here, so a pool that has since taken over stays
    // registered.
    if (me == this) me = nullptr;
}

void ObjectPool::OnDestroy() {
    if (me == this) me = nullptr;
}

void ObjectPool::SetMaxCount(int value) { maxCount = std::clamp(value, 0, 10); }

std::deque<engine::NodeRef>& ObjectPool::QueueFor(const std::string& name) { return pool[name]; }

std::deque<engine::NodeRef>& ObjectPool::QueueOfTemplate(std::string_view go) {
    // Copies are named as their template's root: its name is looked up once per template.
    auto known = templateQueues.find(go);
    if (known != templateQueues.end()) return *known->second;
    const nlohmann::json* description = GetServices().Layouts().Describe(go);
    // A layout without a name falls back to "Node", and a path with no description is used as the
    // name itself.
    std::string name = description ? description->value("name", "Node") : std::string(go);
    std::deque<engine::NodeRef>& queue = QueueFor(name);
    // Keeping a pointer is sound because a std::map never moves its values when others are
    // inserted.
    templateQueues.emplace(std::string(go), &queue);
    return queue;
}

engine::Node* ObjectPool::MakeCopy(std::string_view go, engine::Node& parent) {
    engine::Node* copy = GetServices().Layouts().Instantiate(go, parent);
    if (!copy) engine::Log::Error("effect template missing: " + std::string(go));
    return copy;
}

// Stops at the first failed copy, so a missing template logs one error rather than one per
// requested copy.
void ObjectPool::Preload(std::string_view go, int number) {
    for (int i = 0; i < number; ++i) {
        engine::Node* copy = MakeCopy(go, GetNode());
        if (!copy) return;
        copy->SetActive(false);
        QueueFor(copy->Name()).push_back(copy->Ref());
    }
}

engine::Node* ObjectPool::GetObject(std::string_view go, engine::Node* /*root*/, engine::Vec2 position, float rotation,
                                    engine::Vec2 offset) {
    auto& queue = QueueOfTemplate(go);
    while (!queue.empty()) {
        engine::Node* copy = queue.front().Get();
        queue.pop_front();
        if (!copy || copy->IsDestroying()) continue;  // destroyed by its user meanwhile
        copy->SetActive(true);
        copy->SetWorldPosition(position);
        copy->rect.anchoredPosition = copy->rect.anchoredPosition + offset;
        return copy;
    }
    engine::Node* copy = MakeCopy(go, GetScene().Root());
    if (!copy) return nullptr;
    copy->SetWorldPosition(position);
    copy->rotation = rotation;
    return copy;
}

engine::Node* ObjectPool::GetObjectUnder(std::string_view go, engine::Node& parent, engine::Vec2 position) {
    engine::Node* copy = GetObject(go, &parent, position, 0.0f, {0.0f, 0.0f});
    // A new copy starts under the scene root and a pooled one wherever it was last used, so both
    // may need moving. The world position is set again to hold under the new parent.
    if (copy && copy->Parent() != &parent) {
        copy->SetParent(parent);
        copy->SetWorldPosition(position);
    }
    return copy;
}

void ObjectPool::PutObject(engine::Node& go, double t) {
    auto& queue = QueueFor(go.Name());
    engine::Scene& scene = GetScene();
    // Fullness is judged at the time of the call, by the copies already queued. A maximum of 0
    // destroys every returned copy after its delay.
    if (static_cast<int>(queue.size()) >= maxCount) {
        scene.Destroy(go, t);
        return;
    }
    // The node may be destroyed during the delay, so the callback keeps a reference and checks it.
    engine::NodeRef ref = go.Ref();
    // The map's queues stay where they are while it grows.
    scene.GetScheduler().After(t, false, [ref, &queue] {
        engine::Node* copy = ref.Get();
        if (!copy || copy->IsDestroying()) return;
        copy->SetActive(false);
        queue.push_back(ref);
    });
}

// Uses find so that asking about an unknown name gives 0 without creating a queue.
std::size_t ObjectPool::QueuedCount(std::string_view name) const {
    auto it = pool.find(name);
    return it == pool.end() ? 0 : it->second.size();
}
