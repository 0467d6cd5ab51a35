// A pool of reusable effect objects, keyed by the name of the template they
// were made from. Returned copies wait their delay, then go back to the pool
// (or are destroyed when it already holds MaxCount of them).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class ObjectPool : public engine::Component {
public:
    static inline ObjectPool* me = nullptr;
    ~ObjectPool() override;

    int MaxCount() const { return maxCount; }
    void SetMaxCount(int value);  // clamped to 0..10

    // Makes `number` inactive copies of the template at layout path `go`.
    void Preload(std::string_view go, int number);
    // A copy placed at world `position`: from the pool (moved by `offset`), or a new one.
    engine::Node* GetObject(std::string_view go, engine::Node* root, engine::Vec2 position, float rotation,
                            engine::Vec2 offset);
    // A copy as GetObject gives it, kept under `parent` at world `position`
    // (a pooled copy may come from another parent).
    engine::Node* GetObjectUnder(std::string_view go, engine::Node& parent, engine::Vec2 position);
    // Hands a copy back after `t` seconds.
    void PutObject(engine::Node& go, double t);

    std::size_t QueuedCount(std::string_view name) const;

protected:
    void Awake() override { me = this; }
    void OnDestroy() override;

private:
    engine::Node* MakeCopy(std::string_view go, engine::Node& parent);
    std::deque<engine::NodeRef>& QueueFor(const std::string& name);
    std::deque<engine::NodeRef>& QueueOfTemplate(std::string_view go);

    std::map<std::string, std::deque<engine::NodeRef>, std::less<>> pool;
    std::map<std::string, std::deque<engine::NodeRef>*, std::less<>> templateQueues;
    int maxCount = 10;
};
