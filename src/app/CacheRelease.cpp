/*
 * Samples the caches' use about once a second, so that a release can forget from a moment some
 * thirty seconds back.
 */
#include "app/CacheRelease.h"

std::optional<engine::CacheMoment> CacheRelease::AfterFrame(Clock::time_point now, bool atRest,
                                                            const engine::CacheMoment& uses) {
    if (samples_.empty() || now - samples_.back().at >= std::chrono::seconds(1)) samples_.push_back({now, uses});
    while (samples_.size() > 1 && now - samples_[1].at >= kKeepRecent) samples_.pop_front();
    if (!atRest) {
        releasedThisRest_ = false;
        return std::nullopt;
    }
    if (releasedThisRest_ && now - lastRelease_ < kKeepRecent) return std::nullopt;
    releasedThisRest_ = true;
    lastRelease_ = now;
    // While the history is shorter than kKeepRecent, this is the oldest sample there is.
    return samples_.front().uses;
}
