// The envelope balance T::playerYuE, counted in whole hundredths: a float
// adds 0.01 a hundred times to 0.99999…, so every sum, comparison and
// deduction rounds the stored value to hundredths first and stores the
// rounded result. Each credit is told to the host ("envelopeCredit"), which
// keeps the wallet a yuan withdrawal is paid from.
#pragma once

#include <string>

namespace engine {
class PrefStore;
class Random;
}  // namespace engine

namespace EnvelopeBalance {

// The withdrawal line the envelope texts count down to, in hundredths.
inline constexpr int kWithdrawalLine = 10000;

// The balance in hundredths.
int Hundredths();
// Adds `hundredths` (at least 0), stores "playerYuE" and tells the host.
void Credit(engine::PrefStore& prefs, int hundredths);
// Takes `hundredths` away and stores it in one batch; false (nothing taken)
// when the balance does not cover it.
bool Deduct(engine::PrefStore& prefs, int hundredths);
// An envelope for a balance of `balance` hundredths, by the bracket table of T:
// 1.00 to 2.00 below 90, 0.10 below 95, 0.01 from there on.
int DrawEnvelope(int balance, engine::Random& rng);
// The hundredths still missing to the withdrawal line, never below 0.
int ToWithdrawalLine(int balance);

}  // namespace EnvelopeBalance
