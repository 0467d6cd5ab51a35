/*
 * Counts a dividend run down second by second and pays its earnings into the envelope balance.
 * NewDay or Resume must come first, since Tick and CanBuy do nothing useful until started_ is set.
 * Tick gathers frame time and calls Second for each whole second, and BuyRun refills a run that
 * has ended.
 */
#include "bonus/DividendRun.h"

#include <cmath>

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "host/EnvelopeBalance.h"
#include "host/PrefKeys.h"
#include "views/GameService.h"

namespace {
constexpr int kHundredth = 100;  // ten-thousandths in a hundredth
}

int DividendRun::Tier(int balanceHundredths) {
    // The limits belong to the upper tier: 8999 gives 0, 9000 gives 1 and 9900 gives 2.
    if (balanceHundredths < kLimit1) return 0;
    if (balanceHundredths < kLimit2) return 1;
    return 2;
}

DividendRun::DividendRun(engine::PrefStore& prefs) : prefs_(prefs) {}

void DividendRun::NewDay() {
    engine::PrefStore::Batch batch(prefs_);
    seconds_ = kRunSeconds;
    runs_ = 0;
    prefs_.SetFloat(PrefKey::ShengYuTime, static_cast<float>(seconds_));
    prefs_.SetInt(PrefKey::OnClickTime, runs_);
    started_ = true;
}

void DividendRun::Resume() {
    seconds_ = static_cast<int>(
        std::lround(engine::ReadFloatInRange(prefs_, PrefKey::ShengYuTime, 0.0f, 0.0f, static_cast<float>(kRunSeconds))));
    runs_ = engine::ReadIntInRange(prefs_, PrefKey::OnClickTime, 0, 0, kVideoRuns);
    started_ = true;
}

bool DividendRun::Full() { return Tier(EnvelopeBalance::Hundredths()) == 2; }

bool DividendRun::CanBuy() const { return started_ && seconds_ == 0 && runs_ < kVideoRuns && !Full(); }

bool DividendRun::BuyRun() {
    if (!CanBuy()) return false;
    engine::PrefStore::Batch batch(prefs_);
    seconds_ = kRunSeconds;
    ++runs_;
    prefs_.SetFloat(PrefKey::ShengYuTime, static_cast<float>(seconds_));
    prefs_.SetInt(PrefKey::OnClickTime, runs_);
    sinceSecond_ = 0.0f;
    return true;
}

void DividendRun::Tick(float dt) {
    if (!started_ || seconds_ <= 0) {
        sinceSecond_ = 0.0f;
        return;
    }
    sinceSecond_ += dt;
    // A long frame is caught up: 2.5 s gives two calls and leaves 0.5 s for the next frame.
    while (sinceSecond_ >= 1.0f && seconds_ > 0) {
        sinceSecond_ -= 1.0f;
        Second();
    }
}

void DividendRun::Second() {
    engine::PrefStore::Batch batch(prefs_);
    const int step = kSteps[static_cast<std::size_t>(Tier(EnvelopeBalance::Hundredths()))];
    // With 90 stored and a step of 30, earned is 120: one hundredth is credited and 20 stays
    // stored. The tier is read anew each second, so crossing a limit changes the step within a
    // run.
    const int earned = engine::ReadIntInRange(prefs_, PrefKey::FenHongAccrual, 0, 0, kHundredth - 1) + step;
    --seconds_;
    prefs_.SetFloat(PrefKey::ShengYuTime, static_cast<float>(seconds_));
    prefs_.SetInt(PrefKey::FenHongAccrual, earned % kHundredth);
    if (earned >= kHundredth) {
        GameService::CreditEnvelope(prefs_, earned / kHundredth, GameService::CoinSounds::Quiet);
    }
}
