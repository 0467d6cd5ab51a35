/*
 * Keeps one process-wide list of weak references to listeners, so dropping the last Subscription
 * is enough to stop listening.
 */
#include "host/GameEvents.h"

#include <vector>

namespace {
std::vector<std::weak_ptr<const GameEvents::Listener>>& Listeners() {
    static std::vector<std::weak_ptr<const GameEvents::Listener>> listeners;
    return listeners;
}
}  // namespace

GameEvents::Subscription GameEvents::Listen(Listener listener) {
    auto held = std::make_shared<const Listener>(std::move(listener));
    auto& listeners = Listeners();
    // Expired entries are removed here only; Emit just skips them.
    std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
    listeners.push_back(held);
    return held;
}

void GameEvents::Emit(const GameEvent& event) {
    // Holding strong copies first lets a listener subscribe or drop its subscription during the
    // calls without disturbing this loop or destroying a running function.
    std::vector<Subscription> now;
    for (const auto& weak : Listeners()) {
        if (Subscription listener = weak.lock()) now.push_back(std::move(listener));
    }
    for (const Subscription& listener : now) (*listener)(event);
}
