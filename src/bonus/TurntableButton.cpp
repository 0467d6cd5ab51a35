/*
 * Awake wires the button's press to open the turntable panel, and Update sets the button's
 * visibility from AndroidCallBack::isIbu every frame.
 */
#include "bonus/TurntableButton.h"

#include "bonus/LuckyTurntable.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "host/AndroidCallBack.h"
#include "host/T.h"

void TurntableButton::Awake() {
    engine::Node* button = GetNode().Find(kButtonPath);
    auto* press = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!press) return;
    press->onClick = [this] {
        // Without a panel instance, or with the panel already open, a press does nothing and makes
        // no sound.
        if (LuckyTurntable* panel = LuckyTurntable::Instance; panel && !panel->IsOpen()) {
            T::ButtonSound(GetServices().Sound());
            panel->OpenPanel();
        }
    };
}

void TurntableButton::Update(float) {
    // The child is switched and not this component's own node, so Update can go on to show it
    // again.
    if (engine::Node* button = GetNode().Find(kButtonPath)) button->SetActive(AndroidCallBack::isIbu);
}
