#include "bonus/DividendClock.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/EnvelopeBalance.h"
#include "host/PrefKeys.h"
#include "host/ReceiverState.h"
#include "host/ServerTime.h"

void DividendClock::Awake() {
    Instance = this;
    run_.emplace(GetServices().Prefs());
}

void DividendClock::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool DividendClock::Begun() {
    engine::PrefStore& prefs = GetServices().Prefs();
    if (prefs.GetString(PrefKey::FirstcomeFenHong, "0") != "0") return true;
    // The start gift of the first run is not in the game: the first envelope credited starts the dividend.
    if (EnvelopeBalance::Hundredths() <= 0) return false;
    prefs.SetString(PrefKey::FirstcomeFenHong, "1");
    return true;
}

void DividendClock::Update(float dt) {
    // A cash-mode feature: the balance it pays into is shown in cash mode only.
    if (!run_ || !ReceiverState::isIbu) return;
    if (!asked_ && Begun()) AskDay();
    run_->Tick(dt);
}

void DividendClock::AskDay() {
    asked_ = true;
    ServerTime::IsNewDay(GetServices().Prefs(), kDayName, [self = std::weak_ptr<DividendClock*>(self_)](bool newDay) {
        auto clock = self.lock();
        if (!clock || !(*clock)->run_) return;
        DividendRun& run = *(*clock)->run_;
        if (newDay) {
            run.NewDay();
        } else {
            // The same server day, or no answer: the stored run goes on.
            run.Resume();
        }
        engine::Log::Info("dividend: " + std::string(newDay ? "a new day's run" : "the stored run resumes") + ", " +
                          std::to_string(run.SecondsLeft()) + " s left");
    });
}
