// A falling envelope of the rain: from the top of the panel to below its
// bottom in 2 s, then gone. A tap opens it (its effect shows) and it goes
// 0.25 s later; it counts and grants nothing.
#pragma once

#include "engine/scene/Component.h"

class RedItem : public engine::Component {
public:
    static constexpr const char* kFxPath = "Fx";
    static constexpr float kEndY = -1300.0f;
    static constexpr double kFallSeconds = 2.0;
    static constexpr double kOpenedSeconds = 0.25;

protected:
    void Awake() override;
    void Start() override;

private:
    void Tap();
};
