/*
 * Starts the growth and a separate timed sequence that hides the object and resets the grown part
 * for the next call.
 */
#include "effects/General.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"

void General::HongBaoCountTween() {
    engine::Node& node = GetNode();
    node.SetActive(true);
    engine::Node* grown = node.Find(scaleUI);
    if (!grown) engine::Log::Warning("General on '" + node.Name() + "' finds no scaleUI '" + scaleUI + "'");
    if (engine::Node* count = node.Find(countText)) {
        if (auto* text = count->GetComponent<engine::Text>()) text->text.clear();
    }
    if (grown) engine::DoScale(*grown, 1.0f, kGrowSeconds);
    // The growth is not awaited, so the 2 s count from its start: 1 s growing, then 1 s at full
    // size.
    StartCoroutine(HideLater(grown));
}

engine::Task General::HideLater(engine::Node* grown) {
    co_await engine::WaitSeconds(kShowSeconds);
    if (grown) {
        grown->scale = {0.0f, 0.0f};
        grown->SetAnchoredPosition({0.0f, 0.0f});
    }
    GetNode().SetActive(false);  // last: it ends this sequence
}
