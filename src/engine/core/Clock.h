// The one clock of a run: scaled game time and unscaled real time, advanced
// once per frame by the frame loop. Virtual in headless runs, where a frame is
// exactly 1/60 s. Time is kept in integer microseconds so it never drifts.
//
// While the scheduler runs a timed event that fell inside the frame (a wait
// that ended, a tween that finished), the clock's event time is that moment
// rather than the frame's end, so work started from it keeps exact timing.
#pragma once

#include <cstdint>

namespace engine {

using Micros = std::int64_t;

constexpr Micros SecondsToMicros(double seconds) {
    return static_cast<Micros>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
}
constexpr double MicrosToSeconds(Micros us) { return static_cast<double>(us) / 1e6; }

class Clock {
public:
    // Advances real time by `unscaledDelta`; game time by that times the scale.
    void Advance(Micros unscaledDelta);

    Micros Now(bool unscaled = false) const { return unscaled ? unscaledNow_ : scaledNow_; }
    // The moment of the event being handled (== Now() outside timed events).
    Micros EventTime(bool unscaled = false) const { return unscaled ? unscaledEvent_ : scaledEvent_; }
    void SetEventTime(Micros scaled, Micros unscaled);
    void ResetEventTime();

    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::int64_t FrameCount() const { return frameCount_; }

    // Local date and time, in microseconds since 1970-01-01 00:00 of the local
    // calendar: the moment the run started plus the real time since.
    void SetLocalTimeAtStart(Micros localMicros) { localStart_ = localMicros; }
    Micros LocalTime() const { return localStart_ + unscaledNow_; }

    // Maps a moment of either timeline to the unscaled timeline of this frame,
    // so events of both can be ordered.
    Micros ToUnscaled(Micros time, bool unscaled) const;

private:
    Micros scaledNow_ = 0;
    Micros unscaledNow_ = 0;
    Micros scaledEvent_ = 0;
    Micros unscaledEvent_ = 0;
    Micros localStart_ = 0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
