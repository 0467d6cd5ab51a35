/*
 * Connects three entries of the static AndroidCallBack::routes table to the reward dialog and the
 * coin flight. Reward amounts go straight to the panel or are parked in waiting_, and a later call
 * without amounts releases the parked ones. A coin flight takes its own path: a component is
 * created under the canvas and given the values to run between. Awake and OnDestroy must stay a
 * pair, since two of the handlers capture this.
 */
#include "screens/RewardRoutes.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/AndroidCallBack.h"
#include "screens/CoinAniControll.h"
#include "screens/RewardPanel.h"
#include "views/DialogHost.h"
#include "views/GameRoot.h"
#include "views/Singleton.h"

void RewardRoutes::Awake() {
    ScreenRoutes& routes = AndroidCallBack::routes;
    routes.openRewardDialog = [this](const std::optional<RewardAmounts>& amounts) { OpenRewardDialog(amounts); };
    routes.rewardDialogLottery = [](bool lottery) { RewardPanel::isLottery = lottery; };
    routes.coinFlight = [this](const CoinFlight& flight) { FlyCoins(flight); };
}

// The routes table is static and outlives the scene, so a handler left in it would call into a
// destroyed component.
void RewardRoutes::OnDestroy() {
    ScreenRoutes& routes = AndroidCallBack::routes;
    routes.openRewardDialog = nullptr;
    routes.rewardDialogLottery = nullptr;
    routes.coinFlight = nullptr;
}

void RewardRoutes::OpenRewardDialog(const std::optional<RewardAmounts>& amounts) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    auto* open = dialogs ? dialogs->Get<RewardPanel>(RewardPanel::kName) : nullptr;
    if (amounts) {
        // New amounts supersede parked ones even when they are shown at once; otherwise a later
        // call without amounts would bring up the old reward.
        waiting_.reset();
        if (AndroidCallBack::modularType == 0 || (open && open->IsOpen())) {
            Show(*amounts);
        } else {
            waiting_ = amounts;
        }
    } else if (waiting_) {
        // The exchange empties waiting_ before Show runs, so parked amounts are shown at most once
        // and a second such call ends in the log line below.
        Show(*std::exchange(waiting_, std::nullopt));
    } else {
        engine::Log::Info("reward dialog asked for without amounts from the host: it stays closed");
    }
}

void RewardRoutes::Show(const RewardAmounts& amounts) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    auto* panel = dialogs ? dialogs->OpenAs<RewardPanel>(RewardPanel::kName) : nullptr;
    if (!panel) {
        engine::Log::Error("the reward dialog cannot be shown");
        return;
    }
    panel->ShowRewardPanel(amounts.coins, amounts.cash, amounts.tomorrow, static_cast<float>(amounts.price));
}

engine::Node* RewardRoutes::Canvas() const {
    return GameRoot::Instance ? GameRoot::Instance->GetNode().Find("Canvas") : nullptr;
}

void RewardRoutes::FlyCoins(const CoinFlight& flight) {
    // Beside the reward dialog and under the screen root alike: above the views, on the canvas.
    engine::Node* canvas = Canvas();
    CoinAniControll* coins = canvas ? CoinAniControll::Create(*canvas, flight.mirrored) : nullptr;
    if (!coins) return;
    coins->startCoinValue = static_cast<float>(flight.from);
    coins->endCoinValue = static_cast<float>(flight.to);
    coins->endMoneyStr = flight.endText;
    coins->startText = flight.startText;
}
