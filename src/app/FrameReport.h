// With --frame-report the window app prints, once a second, how many frames
// it ran and presented, its longest frame with what that frame spent its time
// on, and what its texture caches hold, so a profile can tell a still screen
// from an animation, see a dropped frame and its cause (and count the late
// ones: presented more than 1.5 refreshes after a frame at full rate), and
// watch the caches.
// It also prints the dialog on top whenever that changes, so a profile knows
// when a dialog is up.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "engine/render/SdlRenderer.h"

class FrameReport {
public:
    using Clock = std::chrono::steady_clock;

    // The parts of one frame's work.
    struct Parts {
        Clock::duration update{};  // the game's frame: timers, tweens, coroutines, level builds
        Clock::duration draw{};    // recording the draw list
        Clock::duration render{};  // rendering it
        Clock::duration shown{};   // waiting for the refresh, and presenting it
    };

    // `stillFramesBeforeSlowing`: after how many unchanged frames the loop slows, so that a
    // frame that follows the slowed loop's wait is not late.
    explicit FrameReport(std::size_t stillFramesBeforeSlowing) : stillFramesBeforeSlowing_(stillFramesBeforeSlowing) {}

    // After each frame, with the renderer's figures.
    void AfterFrame(const engine::RenderStats& stats, const Parts& parts);
    // The name of the dialog on top, empty when none.
    void TopDialog(const std::string& name);

private:
    // A frame presented this long after the one before at full rate missed a refresh (1.5 × 1/60 s).
    static constexpr Clock::duration kLate = std::chrono::microseconds(25000);

    std::size_t stillFramesBeforeSlowing_;
    Clock::time_point periodStart_ = Clock::now();
    Clock::time_point lastFrame_ = periodStart_;
    Clock::duration longest_{};
    Parts longestParts_;
    std::size_t longestRasterisations_ = 0;
    std::size_t rasterisations_ = 0;
    std::size_t frames_ = 0;
    std::size_t presentedAtStart_ = 0;
    std::size_t presented_ = 0;
    bool fullRate_ = true;  // the frame before was run at the full frame rate
    std::size_t late_ = 0;
    std::string topDialog_;
};
