// Where the game's events reach the novice benefits' counters, while no
// panel shows: an envelope credited adds its amount to task 0, a level passed
// counts for task 1 (each new highest level once), a payoff or daily task
// claimed for task 2, a rewarded video watched for task 3. The programme's
// own claims credit envelope money too; that money is its reward, not
// progress, so it never counts for task 0.
#pragma once

#include "host/GameEvents.h"

namespace engine {
class PrefStore;
}

class NoviceBenefitsEnter {
public:
    explicit NoviceBenefitsEnter(engine::PrefStore& prefs);
    NoviceBenefitsEnter(const NoviceBenefitsEnter&) = delete;
    NoviceBenefitsEnter& operator=(const NoviceBenefitsEnter&) = delete;

    // Task `type` (0-3) gains `amount` (hundredths for task 0); a level for task 1 is `level`.
    static void AddTask(engine::PrefStore& prefs, int type, int amount, int level);
    // Credits a claim of the programme to the envelope balance.
    static void CreditClaim(engine::PrefStore& prefs, int hundredths);

private:
    void Hear(const GameEvent& event);

    engine::PrefStore& prefs_;
    GameEvents::Subscription subscription_;
};
