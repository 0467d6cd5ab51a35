/*
 * Passes the level of each LevelPassed event to IsComplete; the listener holds prefs by reference,
 * so the store must outlive it.
 */
#include "bonus/TargetTracker.h"

#include "bonus/TargetMilestones.h"

TargetTracker::TargetTracker(engine::PrefStore& prefs)
    : subscription_(GameEvents::Listen([&prefs](const GameEvent& event) {
          if (event.kind == GameEventKind::LevelPassed) TargetMilestones::IsComplete(prefs, event.level);
      })) {}
