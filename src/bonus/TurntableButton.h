// The board's control for the lucky turntable: shown in cash mode only (the
// host may switch modes while the board shows), a press opens the panel.
#pragma once

#include "engine/scene/Component.h"

class TurntableButton : public engine::Component {
public:
    static constexpr const char* kButtonPath = "Button";

protected:
    void Awake() override;
    void Update(float dt) override;
};
