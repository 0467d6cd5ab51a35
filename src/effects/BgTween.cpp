#include "effects/BgTween.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void BgTween::Start() {
    engine::Node& node = GetNode();
    if (iswait) {
        node.SetActive(false);
        // On the scene's scheduler: the component's own coroutines stop while its node is hidden.
        GetScene().GetScheduler().After(kWaitSeconds, false, [light = node.Ref()] {
            if (engine::Node* shown = light.Get()) shown->SetActive(true);
        });
    }
    if (!(speed > 0.0f)) {
        engine::Log::Warning("BgTween on '" + node.Name() + "' has no time for a turn (" + std::to_string(speed) +
                             " s); it stays still");
        return;
    }
    // Each loop runs from its start to -360: from 0, one whole turn, ending where the next begins.
    turn_ = engine::DoRotate(node, -360.0f, speed).SetEase(engine::Ease::Linear).SetLoops(-1);
}
