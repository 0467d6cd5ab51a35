// The level targets' entry in the bonus hub: its marker shows while a
// milestone is claimable, and the entry is gone once the feature closed.
#pragma once

#include "engine/scene/Component.h"

class TargetEntrance : public engine::Component {
protected:
    void OnEnable() override;
};
