#include "effects/BurstEffect.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void BurstEffect::Play(float size) {
    engine::Node& node = GetNode();
    grow.Kill();
    fade.Kill();
    node.scale = {0.4f * size, 0.4f * size};
    grow = engine::DoScale(node, 1.4f * size, 0.45);
    if (auto* image = node.GetComponent<engine::Image>()) {
        image->color = image->color.WithAlpha(1.0f);
        fade = engine::DoFade(*image, 0.0f, 0.45).SetEase(engine::Ease::Linear);
    }
}
