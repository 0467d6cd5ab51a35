#include "bonus/EnvelopeCountdown.h"

#include <algorithm>

#include "board/PropCooldown.h"

namespace {
// Frame times come in whole microseconds: sixty frames of a second may add up to a hair less.
constexpr double kRounding = 1e-4;
}  // namespace

void EnvelopeCountdown::Start(int seconds) {
    GameTime = static_cast<float>(seconds);
    timer = 0.0;
    isStartTime = true;
    label_ = PropCooldown::FormatTime(GameTime);
}

void EnvelopeCountdown::Stop() {
    isStartTime = false;
    timer = 0.0;
    label_.clear();
}

EnvelopeCountdown::Step EnvelopeCountdown::Tick(float dt) {
    if (!isStartTime) return Step::None;
    const float shown = GameTime;
    Step step = Step::None;
    timer += static_cast<double>(dt);
    if (timer >= 1.0 - kRounding) {
        timer = 0.0;  // a long frame still moves it by one second
        GameTime -= 1.0f;
        label_ = PropCooldown::FormatTime(shown);
        step = Step::Second;
    }
    if (GameTime < 0.0f) {
        // The last label read "0:00"; the owner shows it is ready now.
        isStartTime = false;
        GameTime = 0.0f;
        return Step::Ended;
    }
    return step;
}

int EnvelopeCountdown::Seconds() const { return std::max(0, static_cast<int>(GameTime)); }
