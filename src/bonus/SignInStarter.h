// What keeps the sign-in board reachable while its panel is hidden (a hidden
// panel hears nothing): the host's two ways to start its daily check,
// "SignInPanel" "onSplashClose" and "IsOneSign", and the board's control,
// shown in cash mode while a card is claimable, which opens the panel on it.
#pragma once

#include "engine/scene/Component.h"
#include "host/HostCallbacks.h"

class SignInPanel;

class SignInStarter : public engine::Component {
public:
    static constexpr const char* kControl = "SignInBtn";

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    SignInPanel* Panel() const;

    HostSubscriptions subscriptions_;
};
