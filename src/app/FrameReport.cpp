#include "app/FrameReport.h"

#include <algorithm>
#include <cstdio>

void FrameReport::AfterFrame(std::size_t presentedSoFar) {
    auto now = Clock::now();
    longest_ = std::max(longest_, now - lastFrame_);
    lastFrame_ = now;
    ++frames_;
    if (now - periodStart_ < std::chrono::seconds(1)) return;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::fprintf(stderr, "starfold: frames: %zu run, %zu presented, longest %.1f ms, over %.0f ms\n", frames_,
                 presentedSoFar - presentedAtStart_, ms(longest_), ms(now - periodStart_));
    periodStart_ = now;
    longest_ = {};
    frames_ = 0;
    presentedAtStart_ = presentedSoFar;
}
