/*
 * Shows or hides the entry's Button child each frame, following the closed mark in the
 * preferences.
 */
#include "bonus/NoviceBenefitsEntry.h"

#include "bonus/NoviceBenefitsPanel.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"

void NoviceBenefitsEntry::Update(float) {
    if (engine::Node* button = GetNode().Find("Button")) {
        button->SetActive(!NoviceBenefitsPanel::Closed(GetServices().Prefs()));
    }
}
