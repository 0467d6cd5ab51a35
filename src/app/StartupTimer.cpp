/*
 * Notes the time of each start-up milestone the first time a frame shows it reached, and reports
 * them together once the board accepts taps, after which the timer does nothing.
 */
#include "app/StartupTimer.h"

#include <cstdio>

#include "app/StarfoldGame.h"
#include "board/StarGameMainView.h"
#include "screens/GameScenes.h"

namespace {
const StartupTimer::Clock::time_point kLaunch = StartupTimer::Clock::now();

// Truncates: 16.9 ms is reported as 16.
long Millis(StartupTimer::Clock::duration d) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}
}  // namespace

StartupTimer::Clock::time_point StartupTimer::Launch() { return kLaunch; }

void StartupTimer::AfterFrame(const StarfoldGame& game) {
    if (done_) return;
    const auto now = Clock::now();
    if (!firstFrame_) firstFrame_ = now;
    if (!gameScene_ && game.SceneName() != GameScenes::kSplash) gameScene_ = now;
    const StarGameMainView* board = game.Board();
    // A board that exists but still refuses taps doesn't end the measurement; later frames ask
    // again.
    if (!board || !board->isCanClick()) return;
    done_ = true;
    std::fprintf(stderr, "starfold: start-up: first frame %ld ms, game scene %ld ms, board taking taps %ld ms after launch "
                 "(%ld ms after the game scene loaded)\n",
                 Millis(*firstFrame_ - launch_), Millis(*gameScene_ - launch_), Millis(now - launch_),
                 Millis(now - *gameScene_));
}
