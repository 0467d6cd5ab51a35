/*
 * Connects host callbacks and the board's control to the panel, and decides on each update whether
 * that control shows. Awake makes the connections once, while the handlers look the panel up again
 * when they run, so they do nothing if it has gone. Both daily-check callbacks end in the panel's
 * server-day request; the control skips that and offers a card that is already claimable.
 */
#include "bonus/SignInStarter.h"

#include "bonus/SignInPanel.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "host/ReceiverState.h"
#include "host/T.h"

SignInPanel* SignInStarter::Panel() const {
    engine::Node* node = GetNode().Find(SignInPanel::kName);
    return node ? node->GetComponent<SignInPanel>() : nullptr;
}

void SignInStarter::Awake() {
    // Without a panel at this point no callback is subscribed and the control gets no click
    // handler.
    if (!Panel()) {
        engine::Log::Error("sign-in: the board's layout has no SignInPanel beside its control");
        return;
    }
    for (const char* method : {"onSplashClose", "IsOneSign"}) {
        const bool oneSign = std::string_view(method) == "IsOneSign";
        subscriptions_.Add(SignInPanel::kName, method, [this, oneSign](const HostCallbacks::Args&) {
            if (SignInPanel* panel = Panel()) oneSign ? panel->IsOneSign() : panel->onSplashClose();
        }, 0);
    }
    // The host's own claim of the card on offer, by name, the panel shown or not.
    subscriptions_.Add(SignInPanel::kName, "ChangeSignUI", [this](const HostCallbacks::Args& args) {
        if (SignInPanel* panel = Panel()) panel->ChangeSignUI(!args.empty() && args[0] == "true");
    }, 0);
    subscriptions_.Add(SignInPanel::kName, "PlayVideoEvent", [this](const HostCallbacks::Args&) {
        if (SignInPanel* panel = Panel()) panel->PlayVideoEvent();
    }, 0);
    if (engine::Node* control = GetNode().Find(kControl)) {
        if (auto* button = control->GetComponent<engine::Button>()) {
            button->onClick = [this] {
                T::ButtonSound(GetServices().Sound());
                // False because a click is no new day: the board offers its first claimable card
                // and advances nothing.
                if (SignInPanel* panel = Panel()) panel->ShowSingPanel(false);
            };
        }
    }
}

void SignInStarter::Update(float /*dt*/) {
    engine::Node* control = GetNode().Find(kControl);
    SignInPanel* panel = Panel();
    if (!control || !panel) return;
    const bool shown = ReceiverState::isIbu && !panel->IsOpen() && panel->CanOffer();
    // Compared first, so SetActive runs on a change and not on each frame.
    if (control->ActiveSelf() != shown) control->SetActive(shown);
}
