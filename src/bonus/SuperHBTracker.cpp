/*
 * Turns watched-video events and the host's completion message into chain updates; each builds a
 * new chain from the store, so no progress is held here that could go stale.
 */
#include "bonus/SuperHBTracker.h"

#include "bonus/SuperHBChain.h"
#include "engine/core/Log.h"

SuperHBTracker::SuperHBTracker(engine::PrefStore& prefs)
    : prefs_(prefs), videos_(GameEvents::Listen([this](const GameEvent& event) {
          if (event.kind == GameEventKind::RewardedVideoWatched) SuperHBChain(prefs_).AddadClikCount();
      })) {
    host_.Add(kObjectName, "TaskCallBack", [this](const HostCallbacks::Args& args) {
        if (args[0] != kTaskCompleted) {
            engine::Log::Warning("SuperHB.TaskCallBack: \"" + args[0] + "\" is no state it knows; nothing confirmed");
            return;
        }
        SuperHBChain(prefs_).Confirm();
    });
}
