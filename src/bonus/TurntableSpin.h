// The turntable's motion, apart from its panel: a clockwise spin that speeds up
// linearly to full speed, turns for a minimum time, then eases out
// exponentially onto the end angle and stops within 1 degree of it.
// Angles are the node's rotation in degrees (counter-clockwise positive), so
// clockwise is negative.
#pragma once

class TurntableSpin {
public:
    enum class State { None = 0, Start = 1, Prepared = 2, End = 3 };
    static constexpr float kStopWithin = 1.0f;

    // The sector (of eight, 45 degrees each) that an end angle lands on.
    static int SectorOf(float endAngle);
    // The stored target of an end angle v: one full clockwise turn past zero, at -v.
    static float TargetOf(float endAngle);
    // A rotation as a clockwise angle in (-360, 0].
    static float ClockwiseAngle(float rotation);

    float velocity = 600.0f;       // full speed, degrees per second
    float accelerateTime = 0.5f;   // seconds to full speed
    float minTime = 1.0f;          // seconds before easing out

    void Begin(float endAngle);
    // One frame: turns `rotation`; true on the frame the wheel stops.
    bool Step(float dt, float& rotation);

    State state = State::None;
    float EndAngle() const { return endAngle_; }

private:
    float endAngle_ = 0.0f;
    float tmpAngle_ = 0.0f;
    float time_ = 0.0f;
};
