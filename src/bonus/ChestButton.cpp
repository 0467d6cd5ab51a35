/*
 * Opens the treasure chest from a press, finding its panel by name under the button's own parent.
 */
#include "bonus/ChestButton.h"

#include "bonus/TreasureChestPanel.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "host/T.h"

void ChestButton::Awake() {
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->onClick = [this] { Press(); };
}

void ChestButton::Press() {
    engine::Node* parent = GetNode().Parent();
    // Looked up on every press, so no pointer is kept. A missing parent, node or component ends in
    // the error below, with no sound.
    engine::Node* panel = parent ? parent->Find(TreasureChestPanel::kName) : nullptr;
    auto* chest = panel ? panel->GetComponent<TreasureChestPanel>() : nullptr;
    if (!chest) {
        engine::Log::Error("the chest control has no treasure chest beside it");
        return;
    }
    T::ButtonSound(GetServices().Sound());
    chest->OpenPanel();
}
