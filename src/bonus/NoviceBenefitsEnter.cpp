/*
 * Turns game events into counter changes. The constructor subscribes Hear, which maps each event
 * kind to a task number, and AddTask applies it to the stored counters. CreditClaim raises a flag
 * around its own credit so that Hear can tell it from other envelope money.
 */
#include "bonus/NoviceBenefitsEnter.h"

#include "bonus/NewAddHbData.h"
#include "engine/core/Log.h"
#include "views/GameService.h"

namespace {
// Shared by the static CreditClaim and the listening instance, which have no other link.
bool creditingClaim = false;
}  // namespace

NoviceBenefitsEnter::NoviceBenefitsEnter(engine::PrefStore& prefs)
    : prefs_(prefs), subscription_(GameEvents::Listen([this](const GameEvent& event) { Hear(event); })) {}

void NoviceBenefitsEnter::AddTask(engine::PrefStore& prefs, int type, int amount, int level) {
    // Built anew for each event, so the addition starts from the stored values.
    NewAddHbData data(prefs);
    switch (type) {
        // Hundredths become whole units: 150 adds 1.5.
        case 0: data.AddMoneyHb(static_cast<float>(amount / 100.0)); break;
        case 1: data.AddPassLevel(level, 1); break;
        case 2: data.AddFinishTask(amount); break;
        case 3: data.AddWatchVideo(amount); break;
        default: engine::Log::Error("novice benefits: no task " + std::to_string(type)); break;
    }
}

void NoviceBenefitsEnter::CreditClaim(engine::PrefStore& prefs, int hundredths) {
    // Raised before the credit, because the event it causes must find the flag set.
    creditingClaim = true;
    GameService::CreditEnvelope(prefs, hundredths);
    creditingClaim = false;
}

void NoviceBenefitsEnter::Hear(const GameEvent& event) {
    switch (event.kind) {
        case GameEventKind::EnvelopeCredited:
            if (!creditingClaim) AddTask(prefs_, 0, event.amount, 0);
            break;
        case GameEventKind::LevelPassed: AddTask(prefs_, 1, 1, event.level); break;
        case GameEventKind::TaskClaimed: AddTask(prefs_, 2, event.amount, 0); break;
        case GameEventKind::RewardedVideoWatched: AddTask(prefs_, 3, event.amount, 0); break;
        case GameEventKind::PiecesCleared:
        case GameEventKind::PropUsed: break;
    }
}
