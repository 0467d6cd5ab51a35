// Counts the login streak's day when the game starts on it: the server's day,
// asked once the board exists (asked again, less and less often, while it does
// not answer), whether or not the streak's panel is ever opened. It also tells
// the host the stored count at start, so the first reward dialog carries its
// bonus.
#pragma once

#include "engine/scene/Component.h"

class LoginDayCounter : public engine::Component {
public:
    static constexpr const char* kPanelPath = "../NewSignPanel";

protected:
    void Awake() override;
};
