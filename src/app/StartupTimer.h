// Measures a start: from launch to the first frame, to the moment the splash
// hands over to the game scene, and to the first frame of a board that takes
// taps. It prints one line to standard error when the board is ready, so the
// figures of docs/performance.md can be taken from any run.
#pragma once

#include <chrono>
#include <optional>

class StarfoldGame;

class StartupTimer {
public:
    using Clock = std::chrono::steady_clock;
    // The process's start, as near as the program can see it (static initialisation).
    static Clock::time_point Launch();
    explicit StartupTimer(Clock::time_point launch = Launch()) : launch_(launch) {}

    // After each frame (drawn or not).
    void AfterFrame(const StarfoldGame& game);
    bool Done() const { return done_; }

private:
    Clock::time_point launch_;
    std::optional<Clock::time_point> firstFrame_;
    std::optional<Clock::time_point> gameScene_;
    bool done_ = false;
};
