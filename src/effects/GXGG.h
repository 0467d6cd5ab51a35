// A word that pops where it was made and then flies to another object, shrinking: each time it is shown it
// starts again from its own place, at scale 1, grows to 1.3 in 0.3 s, then in 0.5 s moves to the
// GXGGOrigin object (a path from its parent) while it shrinks to 0.6.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

class GXGG : public engine::Component {
public:
    static constexpr double kGrowSeconds = 0.3;
    static constexpr double kFlySeconds = 0.5;

    explicit GXGG(std::string origin = {}) : GXGGOrigin(std::move(origin)) {}

    std::string GXGGOrigin;  // the object to fly to, by its path from this object's parent
    engine::Vec2 GVec;       // its own world position when created

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Task Fly();
};
