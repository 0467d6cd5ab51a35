/*
 * Computes the wheel's rotation frame by frame. Begin stores the target and starts the clock; Step
 * then turns at speed until minTime has passed, switches to easing, and returns to None when it
 * stops. The caller owns the rotation and passes the same value back in each frame.
 */
#include "bonus/TurntableSpin.h"

#include <algorithm>
#include <cmath>

int TurntableSpin::SectorOf(float endAngle) {
    // Sectors are centred on multiples of 45, hence the 22.5 shift, and numbered against the
    // angle: 45 gives steps 0 and sector 0, 0 gives -1 and sector 1, 90 gives 1 and sector 7. The
    // second modulo keeps large angles in range: 450 gives -1, then 7.
    const int steps = static_cast<int>(std::floor((endAngle - 22.5f) / 45.0f));
    return ((8 - steps) % 8 + 8) % 8;
}

// The sign is dropped, so 90 and -90 both give -450.
float TurntableSpin::TargetOf(float endAngle) { return -360.0f - std::fmod(std::fabs(endAngle), 360.0f); }

float TurntableSpin::ClockwiseAngle(float rotation) { return std::fmod(rotation - 360.0f, 360.0f); }

void TurntableSpin::Begin(float endAngle) {
    endAngle_ = TargetOf(endAngle);
    time_ = 0.0f;
    state = State::Prepared;
}

bool TurntableSpin::Step(float dt, float& rotation) {
    if (state == State::None) return false;
    time_ += dt;
    if (state == State::Start || state == State::Prepared) {
        // A zero acceleration time is full speed at once.
        const float factor = accelerateTime > 0.0f ? std::min(time_ / accelerateTime, 1.0f) : 1.0f;
        rotation -= dt * factor * velocity;
    }
    // Folding the rotation here, for example -600 to -240, puts it above every target, which is
    // -360 or lower, so the easing always runs clockwise and for less than two turns.
    if (state == State::Prepared && time_ > minTime) {
        state = State::End;
        tmpAngle_ = ClockwiseAngle(rotation);
    }
    if (state != State::End) return false;
    // Each frame closes a share of the remaining gap, 4% at 0.02 seconds; the clamp keeps a frame
    // longer than half a second from overshooting.
    tmpAngle_ += (endAngle_ - tmpAngle_) * std::clamp(2.0f * dt, 0.0f, 1.0f);
    rotation = tmpAngle_;
    // The wheel rests where it is within kStopWithin and is not snapped onto the exact angle.
    if (std::fabs(tmpAngle_ - endAngle_) > kStopWithin) return false;
    state = State::None;
    return true;
}
