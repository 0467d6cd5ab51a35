// A colour burst of a popped piece: each time it is shown it grows and fades
// out once, so a pooled copy restarts when it is taken again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

class BurstEffect : public engine::Component {
public:
    // Plays the burst from its start, at `size` times its own scale.
    void Play(float size = 1.0f);

protected:
    void OnEnable() override { Play(); }

private:
    engine::TweenHandle grow;
    engine::TweenHandle fade;
};
