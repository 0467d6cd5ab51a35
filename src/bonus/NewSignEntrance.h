// The login streak's entrance on the board: a cash-mode control that shows the
// panel. It also hears the host's start-up call to the panel, which may come
// while the panel is still hidden (a hidden panel hears nothing).
#pragma once

#include "engine/scene/Component.h"
#include "host/HostCallbacks.h"

class NewSignPanel;

class NewSignEntrance : public engine::Component {
public:
    static constexpr const char* kPanelPath = "../NewSignPanel";

protected:
    void Awake() override;

private:
    NewSignPanel* Panel();

    HostSubscriptions subscriptions_;
};
