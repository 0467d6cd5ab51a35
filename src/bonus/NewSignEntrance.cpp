/*
 * Connects the button and two host calls to the panel. The subscriptions belong to this component
 * rather than to the panel, and each handler looks the panel up when it runs, doing nothing if it
 * is not found.
 */
#include "bonus/NewSignEntrance.h"

#include "bonus/NewSignPanel.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodePath.h"
#include "host/CallbackText.h"
#include "host/T.h"

void NewSignEntrance::Awake() {
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        button->onClick = [this] {
            T::ButtonSound(GetServices().Sound());
            if (NewSignPanel* panel = Panel()) panel->ShowPanel();
        };
    }
    subscriptions_.Add(NewSignPanel::kName, "onSplashClose", [this](const HostCallbacks::Args& args) {
        const std::optional<double> amount = ParseCallbackNumber(args[1]);
        // Only the exact words are accepted; other text is logged and dropped.
        if (args[0] != "true" && args[0] != "false") {
            engine::Log::Warning("NewSignPanel.onSplashClose: \"" + args[0] + "\" is no flag; nothing is claimable");
            return;
        }
        // An amount that does not parse is passed on as 0.
        if (NewSignPanel* panel = Panel()) panel->onSplashClose(args[0] == "true", amount.value_or(0.0));
    }, 2);
    subscriptions_.Add(NewSignPanel::kName, "PlayVideoEvent", [this](const HostCallbacks::Args&) {
        if (NewSignPanel* panel = Panel()) panel->PlayVideoEvent();
    }, 0);
}

NewSignPanel* NewSignEntrance::Panel() {
    return engine::ComponentFromOrLog<NewSignPanel>(GetNode(), kPanelPath, "the login-streak entrance");
}
