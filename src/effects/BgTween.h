// A light that turns for ever behind what it decorates: one clockwise turn every `speed` seconds, linear;
// with `iswait` it first stays hidden for a second, so it comes in after what it lights.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

class BgTween : public engine::Component {
public:
    static constexpr double kWaitSeconds = 1.0;

    float speed = 10.0f;  // seconds per turn
    bool iswait = true;

protected:
    void Start() override;

private:
    engine::TweenHandle turn_;
};
