/*
 * Turns a tap on the bubble into the claim-again dialog and then removes the bubble.
 */
#include "bonus/QPHB.h"

#include <utility>

#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "host/T.h"
#include "screens/GiveHBDoubleView.h"

QPHB::~QPHB() {
    // Only the bubble that Instance points to clears it; a newer one may have taken it over.
    if (Instance == this) Instance = nullptr;
}

void QPHB::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QPHB::Awake() {
    Instance = this;
    T::ButtonSound(GetServices().Sound());
    // The bubble's own tap: the callback layer leaves a template's tap as it is.
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->onClick = [this] { DianJi(); };
}

void QPHB::DianJi() {
    isdianji = true;
    TestBtn();
}

void QPHB::TestBtn() {
    T::isQPHB = true;
    GiveHBDoubleView::Open();
    // Reading the flag also clears it: TestBtn called without a tap opens the dialog and keeps the
    // bubble.
    if (std::exchange(isdianji, false)) GetScene().Destroy(GetNode());
}
