/*
 * Drops one envelope at an even speed and removes it at the bottom, or sooner after a tap.
 */
#include "bonus/RedItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"

void RedItem::Awake() {
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->onClick = [this] { Tap(); };
}

void RedItem::Start() {
    engine::DoAnchorPosY(GetNode(), kEndY, kFallSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([node = GetNode().Ref()] {
            if (engine::Node* item = node.Get()) item->GetScene()->Destroy(*item);
        });
}

void RedItem::Tap() {
    if (engine::Node* fx = GetNode().Find(kFxPath)) fx->SetActive(true);
    // Stops further taps during the short wait before removal.
    if (auto* button = GetNode().GetComponent<engine::Button>()) button->interactable = false;
    GetScene().Destroy(GetNode(), kOpenedSeconds);
}
