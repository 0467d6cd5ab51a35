// One day card of the sign-in board: its coins come with the layout; its
// state shows as the claimed mark and grey cover (claimed), the claim
// highlight (claimable) or none of them (not yet reached).
#pragma once

#include "engine/scene/Component.h"

class SignItem : public engine::Component {
public:
    explicit SignItem(int coins) : goldValue(coins) {}

    // 0 not reached, 1 claimable, 2 claimed; any other value leaves the display as it is.
    void SetItemState(int state);

    const int goldValue;
};
