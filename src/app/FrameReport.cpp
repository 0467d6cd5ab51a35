/*
 * Measures the time from one AfterFrame call to the next and prints a summary to stderr once at
 * least a second has passed. The presented and rasterisation figures are running totals, so
 * earlier values are kept and subtracted to get what a frame or period added.
 */
#include "app/FrameReport.h"

#include <algorithm>
#include <cstdio>

void FrameReport::AfterFrame(const engine::RenderStats& stats, const Parts& parts) {
    auto now = Clock::now();
    const bool presented = stats.presented != presented_;
    // fullRate_ still holds what the previous call found, so a long gap after slowing for a still
    // screen is not counted as late.
    if (presented && fullRate_ && now - lastFrame_ > kLate) ++late_;
    presented_ = stats.presented;
    fullRate_ = stats.stillFrames < stillFramesBeforeSlowing_;
    if (now - lastFrame_ > longest_) {
        longest_ = now - lastFrame_;
        longestParts_ = parts;
        // Must be taken before rasterisations_ is updated below, or the difference would be zero.
        longestRasterisations_ = stats.rasterisations - rasterisations_;
    }
    rasterisations_ = stats.rasterisations;
    lastFrame_ = now;
    ++frames_;
    if (now - periodStart_ < std::chrono::seconds(1)) return;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::fprintf(stderr,
                 "starfold: frames: %zu run, %zu presented, longest %.1f ms (update %.1f, draw %.1f, render %.1f, shown %.1f ms, "
                 "%zu pictures made), over %.0f ms; textures: %zu pictures %.1f MB, %zu texts %.1f MB, %zu fonts; "
                 "%zu late\n",
                 frames_, stats.presented - presentedAtStart_, ms(longest_), ms(longestParts_.update), ms(longestParts_.draw),
                 ms(longestParts_.render), ms(longestParts_.shown), longestRasterisations_, ms(now - periodStart_),
                 stats.spriteTextures, static_cast<double>(stats.spriteBytes) / (1 << 20), stats.textTextures,
                 static_cast<double>(stats.textBytes) / (1 << 20), stats.fonts, late_);
    periodStart_ = now;
    longest_ = {};
    frames_ = 0;
    late_ = 0;
    presentedAtStart_ = stats.presented;
}

void FrameReport::TopDialog(const std::string& name) {
    // Can be called every frame: only a change of name is printed.
    if (name == topDialog_) return;
    topDialog_ = name;
    std::fprintf(stderr, "starfold: dialog: %s\n", name.empty() ? "none" : name.c_str());
}
