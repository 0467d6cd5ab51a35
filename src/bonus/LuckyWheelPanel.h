// The simple wheel: a start spins it at 4 degrees a frame, slowing by 0.1
// every 0.1 s until it stops; no reward follows. Its angle counts in one turn,
// and each frame's tween turns the wheel on from where it stands, so the wrap
// from 360 to 0 never turns it back.
#pragma once

#include "engine/scene/Component.h"

class LuckyWheelPanel : public engine::Component {
public:
    static constexpr const char* kWheelPath = "wheel";

    // The rotation a tween should reach for an angle `rotate` from a wheel at
    // `current`: the same orientation, the short way on.
    static float NextRotation(float current, float rotate);

    void StartEvent();
    bool Turning() const { return startTurn && adds >= 0.0f; }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    bool startTurn = false;
    float rotate = 0.0f;
    float times = 0.0f;
    float adds = 5.0f;
};
