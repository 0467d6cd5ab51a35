// With --frame-report the window app prints, once a second, how many frames
// it ran and presented and its longest frame, so a profile can tell a still
// screen from an animation and see a dropped frame.
#pragma once

#include <chrono>
#include <cstddef>

class FrameReport {
public:
    using Clock = std::chrono::steady_clock;

    // After each frame, with the renderer's count of frames presented so far.
    void AfterFrame(std::size_t presentedSoFar);

private:
    Clock::time_point periodStart_ = Clock::now();
    Clock::time_point lastFrame_ = periodStart_;
    Clock::duration longest_{};
    std::size_t frames_ = 0;
    std::size_t presentedAtStart_ = 0;
};
