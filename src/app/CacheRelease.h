// When the window's caches give back what the screen does not show: as it
// comes to rest (or the player leaves it alone), and again every while it
// stays so. What the last half minute drew is kept, so the pictures and texts
// of a move are still there for the next move after a pause: had they gone,
// its first frame would rasterise them again and miss its turn.
#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "engine/render/SdlRenderer.h"

class CacheRelease {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kKeepRecent = std::chrono::seconds(30);

    // After each frame: `uses`, the caches' use so far; `atRest`, whether the screen is
    // still or left alone. The moment to forget from when it is time to give back.
    std::optional<engine::CacheMoment> AfterFrame(Clock::time_point now, bool atRest, const engine::CacheMoment& uses);

private:
    struct Sample {
        Clock::time_point at;
        engine::CacheMoment uses;
    };
    std::deque<Sample> samples_;  // a second apart; the first at least kKeepRecent old once there are older ones
    bool releasedThisRest_ = false;
    Clock::time_point lastRelease_{};
};
