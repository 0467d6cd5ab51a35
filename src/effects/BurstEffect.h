// A colour burst of a popped piece: each time it is shown it grows and fades
// out once, so a pooled copy restarts when it is taken again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

class BurstEffect : public engine::Component {
protected:
    void OnEnable() override;

private:
    engine::TweenHandle grow;
    engine::TweenHandle fade;
};
