/*
 * Keeps one flag for whether the lock is held, plus a time count that Tick advances for TakeFor.
 */
#include "engine/scene/PressLock.h"

#include "engine/scene/Scheduler.h"

namespace engine {

bool PressLock::TryTake() {
    if (held_) return false;
    held_ = true;
    return true;
}

void PressLock::Release() {
    held_ = false;
    seconds_ = 0.0f;
    counted_ = 0.0f;
}

void PressLock::TakeFor(float seconds) {
    held_ = true;
    seconds_ = seconds;
    counted_ = 0.0f;
}

void PressLock::Tick(float dt) {
    // Zero seconds_ means no time limit, so a lock from TryTake waits for Release.
    if (!held_ || seconds_ <= 0.0f) return;
    counted_ += dt;
    if (counted_ >= seconds_) Release();
}

Task PressLock::HoldFor(double seconds, bool realTime) {
    held_ = true;
    co_await WaitSeconds(seconds, realTime);
    Release();
}

}  // namespace engine
