#include "app/FrameReport.h"

#include <algorithm>
#include <cstdio>

void FrameReport::AfterFrame(const engine::RenderStats& stats) {
    auto now = Clock::now();
    longest_ = std::max(longest_, now - lastFrame_);
    lastFrame_ = now;
    ++frames_;
    if (now - periodStart_ < std::chrono::seconds(1)) return;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::fprintf(stderr,
                 "starfold: frames: %zu run, %zu presented, longest %.1f ms, over %.0f ms; textures: %zu pictures "
                 "%.1f MB, %zu texts %.1f MB, %zu fonts\n",
                 frames_, stats.presented - presentedAtStart_, ms(longest_), ms(now - periodStart_), stats.spriteTextures,
                 static_cast<double>(stats.spriteBytes) / (1 << 20), stats.textTextures,
                 static_cast<double>(stats.textBytes) / (1 << 20), stats.fonts);
    periodStart_ = now;
    longest_ = {};
    frames_ = 0;
    presentedAtStart_ = stats.presented;
}
