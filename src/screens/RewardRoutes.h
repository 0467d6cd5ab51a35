// Where the host's rewards reach the reward dialog and the coin flight: a
// component of the game scene that fills those routes while it lives. The
// dialog opens with the host's amounts at once for the host's own reward
// dialogs and the turntable (modularType 0) or when it is already open (the
// doubled claim); for the other features it waits until the requesting screen
// shows it on "suss". A show without amounts never opens it.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "host/ScreenRoutes.h"

class RewardRoutes : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenRewardDialog(const std::optional<RewardAmounts>& amounts);
    void Show(const RewardAmounts& amounts);
    void FlyCoins(const CoinFlight& flight);
    engine::Node* Canvas() const;

    std::optional<RewardAmounts> waiting_;  // filled, to show when its screen says so
};
