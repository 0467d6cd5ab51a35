// Hears every passed level for the level targets, so a milestone becomes
// claimable at the pass that completes it whether or not the panel shows;
// what it stores commits with the pass.
#pragma once

#include "host/GameEvents.h"

namespace engine {
class PrefStore;
}

class TargetTracker {
public:
    explicit TargetTracker(engine::PrefStore& prefs);
    TargetTracker(const TargetTracker&) = delete;
    TargetTracker& operator=(const TargetTracker&) = delete;

private:
    GameEvents::Subscription subscription_;
};
