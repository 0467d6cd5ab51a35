// A progress bar's fill for `done` of `target`: 0 to 1; a target of 0 or
// less asks for nothing, so its bar is full.
#pragma once

#include <algorithm>

inline float ProgressFill(int done, int target) {
    if (target <= 0) return 1.0f;
    return std::clamp(static_cast<float>(done) / static_cast<float>(target), 0.0f, 1.0f);
}
