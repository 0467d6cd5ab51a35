// The bonus features' counting that goes on while none of their panels
// shows: made by the game for its run, over its preferences, and heard from
// the game's events. A feature that counts whole days adds its tracker here.
#pragma once

#include "bonus/DayTally.h"
#include "bonus/NoviceBenefitsEnter.h"
#include "bonus/SuperHBTracker.h"
#include "bonus/TargetTracker.h"

namespace engine {
class PrefStore;
}

class BonusTrackers {
public:
    explicit BonusTrackers(engine::PrefStore& prefs)
        : dayTally_(prefs), novice_(prefs), superHB_(prefs), targets_(prefs) {}

private:
    DayTally dayTally_;
    NoviceBenefitsEnter novice_;
    SuperHBTracker superHB_;
    TargetTracker targets_;
};
