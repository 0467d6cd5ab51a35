/*
 * Moves scaled and unscaled time forward together and maps moments of the first onto the second.
 */
#include "engine/core/Clock.h"

namespace engine {

void Clock::Advance(Micros unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    // At scale 0.5 a frame of 20000 us adds 10000 us of game time.
    Micros scaledDelta = static_cast<Micros>(static_cast<double>(unscaledDelta) * static_cast<double>(timeScale_));
    unscaledNow_ += unscaledDelta;
    scaledNow_ += scaledDelta;
    deltaTime_ = static_cast<float>(MicrosToSeconds(scaledDelta));
    unscaledDeltaTime_ = static_cast<float>(MicrosToSeconds(unscaledDelta));
    ++frameCount_;
    ResetEventTime();
}

void Clock::SetEventTime(Micros scaled, Micros unscaled) {
    scaledEvent_ = scaled;
    unscaledEvent_ = unscaled;
}

void Clock::ResetEventTime() {
    scaledEvent_ = scaledNow_;
    unscaledEvent_ = unscaledNow_;
}

Micros Clock::ToUnscaled(Micros time, bool unscaled) const {
    if (unscaled) return time;
    // With game time stopped there is no scale to divide by, so a scaled moment counts as the
    // frame's end.
    if (timeScale_ <= 0.0f) return unscaledNow_;
    // At scale 0.5, 5000 us before the scaled now is 10000 us before the unscaled now.
    return unscaledNow_ - static_cast<Micros>(static_cast<double>(scaledNow_ - time) / static_cast<double>(timeScale_));
}

}  // namespace engine
