/*
 * Reads and changes the envelope balance in T::playerYuE, and draws the size of new envelopes. A
 * credit or a deduction turns the balance into whole hundredths, does integer arithmetic and
 * writes the result to the field and the preference store within one batch. The draw and the
 * withdrawal distance work only from the balance passed in and store nothing.
 */
#include "host/EnvelopeBalance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "host/GameEvents.h"
#include "host/HostCall.h"
#include "host/PrefKeys.h"
#include "host/T.h"

namespace EnvelopeBalance {

namespace {

int ToHundredths(float yuan) { return static_cast<int>(std::lround(static_cast<double>(yuan) * 100.0)); }

void Store(engine::PrefStore& prefs, int hundredths) {
    T::playerYuE = static_cast<float>(hundredths / 100.0);
    prefs.SetFloat(PrefKey::playerYuE, T::playerYuE);
}

struct Bracket {
    float below;  // the balance limit in yuan; the last bracket has none
    float lower, upper;
};

}  // namespace

int Hundredths() { return ToHundredths(T::playerYuE); }

void Credit(engine::PrefStore& prefs, int hundredths) {
    if (hundredths <= 0) return;
    engine::PrefStore::Batch batch(prefs);
    Store(prefs, Hundredths() + hundredths);
    GameEvents::Emit({GameEventKind::EnvelopeCredited, hundredths});
    HostCall::SendMesToAndriod("envelopeCredit", std::to_string(hundredths));
}

bool Deduct(engine::PrefStore& prefs, int hundredths) {
    const int balance = Hundredths();
    if (hundredths <= 0 || balance < hundredths) return false;
    engine::PrefStore::Batch batch(prefs);
    Store(prefs, balance - hundredths);
    return true;
}

int DrawEnvelope(int balance, engine::Random& rng) {
    // rewardLimit1 (66) lies inside the first bracket's own "below rewardLimit2".
    static constexpr Bracket kBrackets[] = {
        {T::rewardLimit2, T::lower1, T::upper1},
        {T::rewardLimit3, T::lower2, T::upper2},
        {T::rewardLimit4, T::lower3, T::upper3},
    };
    // The last bracket is the fallback when no limit lies above the balance. The first match wins
    // and the test is strict, so with a limit of 90 a balance of 9000 moves on to the next
    // bracket.
    Bracket pick{0.0f, T::lower4, T::upper4};
    for (const Bracket& bracket : kBrackets) {
        if (balance < ToHundredths(bracket.below)) {
            pick = bracket;
            break;
        }
    }
    const float low = static_cast<float>(ToHundredths(pick.lower));
    const float high = static_cast<float>(ToHundredths(pick.upper));
    // The cast drops the fraction, so 157.8 becomes 157; where both ends are equal, the clamp
    // returns exactly that amount.
    return std::clamp(static_cast<int>(rng.Range(low, high)), static_cast<int>(low), static_cast<int>(high));
}

int ToWithdrawalLine(int balance) { return std::max(0, kWithdrawalLine - balance); }

}  // namespace EnvelopeBalance
