// The super envelope's counting while its panel is not shown: every rewarded
// video watched counts for task C, and the host's "SuperHB" "TaskCallBack"
// ("onTaskCompleted") confirms the completed tasks as the panel's button
// does, without the panel. Made with the bonus trackers for the run.
#pragma once

#include "host/GameEvents.h"
#include "host/HostCallbacks.h"

namespace engine {
class PrefStore;
}

class SuperHBTracker {
public:
    static constexpr const char* kObjectName = "SuperHB";
    static constexpr const char* kTaskCompleted = "onTaskCompleted";

    explicit SuperHBTracker(engine::PrefStore& prefs);
    SuperHBTracker(const SuperHBTracker&) = delete;
    SuperHBTracker& operator=(const SuperHBTracker&) = delete;

private:
    engine::PrefStore& prefs_;
    GameEvents::Subscription videos_;
    HostSubscriptions host_;
};
