// The novice benefits' entry in the bonus hub: shown until the programme is over.
#pragma once

#include "engine/scene/Component.h"

class NoviceBenefitsEntry : public engine::Component {
protected:
    void Update(float dt) override;
};
