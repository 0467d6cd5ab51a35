/*
 * Runs an envelope button's countdown and daily reset and keeps both in preferences. Restore picks
 * up the stored day and seconds, Update ticks and stores them, and TakeServerDay ends the count
 * when the day changes. They meet in isStart, which StartTime clears and the end of a countdown or
 * a new day sets.
 */
#include "bonus/CountdownEnvelope.h"

#include <utility>

#include "bonus/ServerDayAsk.h"
#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"

void CountdownEnvelope::Restore() {
    engine::PrefStore& prefs = GetServices().Prefs();
    day = prefs.GetInt(dayKey_, 0);
    // Without a stored day the stored seconds are ignored, and the button starts out ready.
    const int left = day == 0 ? 0 : prefs.GetInt(timeKey_, 0);
    if (left >= 1) {
        StartTime(left);
    } else {
        isStart = true;
    }
}

void CountdownEnvelope::StartTime(int time) {
    isStart = false;
    countdown.Start(time);
    GetServices().Prefs().SetInt(timeKey_, countdown.Seconds());
}

void CountdownEnvelope::AskDay() {
    // The flag is set before asking and not cleared here, so later calls ask nothing.
    if (std::exchange(dayAsked_, true)) return;
    ServerDayAsk::Ask(*this, feature_, [this](const std::string& date) { TakeServerDay(ServerDayAsk::WholeDate(date)); });
}

void CountdownEnvelope::TakeServerDay(int today) {
    if (today == 0 || today == day) return;
    engine::PrefStore& prefs = GetServices().Prefs();
    const bool firstDay = day == 0;
    day = today;
    engine::PrefStore::Batch batch(prefs);
    prefs.SetInt(dayKey_, today);
    // The first day is only recorded; a running countdown goes on.
    if (firstDay) return;
    countdown.Stop();
    isStart = true;
    prefs.SetInt(timeKey_, 0);
    NewDay(prefs);
}

void CountdownEnvelope::Update(float dt) {
    switch (countdown.Tick(dt)) {
        case EnvelopeCountdown::Step::None: break;
        case EnvelopeCountdown::Step::Second: GetServices().Prefs().SetInt(timeKey_, countdown.Seconds()); break;
        case EnvelopeCountdown::Step::Ended: {
            isStart = true;
            engine::PrefStore& prefs = GetServices().Prefs();
            engine::PrefStore::Batch batch(prefs);
            prefs.SetInt(timeKey_, 0);
            CountdownEnded(prefs);
            break;
        }
    }
}

void CountdownEnvelope::OnApplicationPause(bool paused) {
    if (paused && countdown.isStartTime) GetServices().Prefs().SetInt(timeKey_, countdown.Seconds());
}
