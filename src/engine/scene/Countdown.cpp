/*
 * Calls `show` before each wait; a `from` of zero or less finishes without showing anything.
 */
#include "engine/scene/Countdown.h"

#include "engine/scene/Scheduler.h"

namespace engine {

Task CountDown(int from, std::function<void(int left)> show, bool realTime, double stepSeconds) {
    for (int left = from; left > 0; --left) {
        show(left);
        co_await WaitSeconds(stepSeconds, realTime);
    }
}

}  // namespace engine
