// The rapid-tap envelope's bonus view: its button credits the envelope's
// reward_2 with a fly-in from the button, then hides the view.
#pragma once

#include "engine/scene/Component.h"

class LianDianRewardView : public engine::Component {
public:
    static constexpr const char* kButtonPath = "Btn";

    void OnclickVoid();

protected:
    void Awake() override;
};
