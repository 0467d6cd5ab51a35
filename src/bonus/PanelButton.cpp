/*
 * Turns a button press into opening a named Dialog. The panel is looked up anew at each press, and
 * one that isn't found is logged with nothing closed or opened.
 */
#include "bonus/PanelButton.h"

#include "bonus/BonusHub.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "host/T.h"

void PanelButton::Awake() {
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->onClick = [this] { Press(); };
}

Dialog* PanelButton::FindPanel() const {
    for (const engine::Node* above = GetNode().Parent(); above; above = above->Parent()) {
        // The nearest ancestor that finds the name decides; without a Dialog on that node, the
        // search ends with null.
        if (engine::Node* panel = above->Find(panel_)) return panel->GetComponent<Dialog>();
    }
    return nullptr;
}

void PanelButton::Press() {
    Dialog* panel = FindPanel();
    if (!panel) {
        engine::Log::Error("the control " + GetNode().Name() + " finds no panel '" + panel_ + "' to open");
        return;
    }
    T::ButtonSound(GetServices().Sound());
    if (auto* hub = GetNode().GetComponentInParent<BonusHub>()) hub->ClosePanel();
    panel->OpenPanel();
}
