// With --frame-report the window app prints, once a second, how many frames
// it ran and presented, its longest frame and what its texture caches hold, so
// a profile can tell a still screen from an animation, see a dropped frame and
// watch the caches.
#pragma once

#include <chrono>
#include <cstddef>

#include "engine/render/SdlRenderer.h"

class FrameReport {
public:
    using Clock = std::chrono::steady_clock;

    // After each frame, with the renderer's figures.
    void AfterFrame(const engine::RenderStats& stats);

private:
    Clock::time_point periodStart_ = Clock::now();
    Clock::time_point lastFrame_ = periodStart_;
    Clock::duration longest_{};
    std::size_t frames_ = 0;
    std::size_t presentedAtStart_ = 0;
};
