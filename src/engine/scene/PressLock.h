// A lock a control's press takes so that presses too soon after it do
// nothing. It is given back by the end of what the press started (Release),
// after a time on the owner's frames (TakeFor with Tick: the time stands
// still while the owner is hidden), or by a coroutine of the owner (HoldFor:
// it stops with the owner, and the lock then stays held).
#pragma once

#include "engine/scene/Task.h"

namespace engine {

class PressLock {
public:
    bool Held() const { return held_; }
    // Takes the lock; false (and nothing changes) when it is held already.
    bool TryTake();
    void Release();
    // Takes the lock until Tick has counted `seconds`.
    void TakeFor(float seconds);
    // The owner's frame time; gives a TakeFor lock back once its time is counted.
    void Tick(float dt);
    // Holds the lock for `seconds` of game (or real) time; started by the owner.
    Task HoldFor(double seconds, bool realTime = false);

private:
    bool held_ = false;
    float seconds_ = 0.0f;  // the time a TakeFor lock is held; 0: until Release
    float counted_ = 0.0f;
};

}  // namespace engine
