/*
 * Passes the bonus button's press to the rapid-tap envelope, which does the crediting and the
 * flight itself. Without a live envelope the press does nothing and the view stays open.
 */
#include "bonus/LianDianRewardView.h"

#include "bonus/LianDianHB.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "host/T.h"

void LianDianRewardView::Awake() {
    engine::Node* button = GetNode().Find(kButtonPath);
    if (auto* press = button ? button->GetComponent<engine::Button>() : nullptr) {
        press->onClick = [this] {
            T::ButtonSound(GetServices().Sound());
            OnclickVoid();
        };
    }
}

void LianDianRewardView::OnclickVoid() {
    LianDianHB* envelope = LianDianHB::Instance;
    if (!envelope) return;
    engine::Node* button = GetNode().Find(kButtonPath);
    // The envelopes start at the button, or at the view's own position if the button is missing.
    envelope->HBFlay(envelope->reward_2, button ? button->WorldPosition() : GetNode().WorldPosition());
    GetNode().SetActive(false);
}
