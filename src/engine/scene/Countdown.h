// A countdown on the owner's clock: shows `from`, `from - 1`, … 1, each for
// one step, and finishes when the last step has passed. Awaited by the
// coroutine that goes on from there (the close button shows, the reward is
// earned).
#pragma once

#include <functional>

#include "engine/scene/Task.h"

namespace engine {

Task CountDown(int from, std::function<void(int left)> show, bool realTime = false, double stepSeconds = 1.0);

}  // namespace engine
