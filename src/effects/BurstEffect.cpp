#include "effects/BurstEffect.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace {
// A quick pop a little larger than its piece. A burst drawn larger or for longer
// mostly adds faint pixels, which a long removal (fifty at once) pays for in
// every frame: a software renderer blends each of them.
constexpr float kStartScale = 0.5f;
constexpr float kEndScale = 1.0f;
constexpr double kSeconds = 0.3;
}  // namespace

void BurstEffect::Play(float size) {
    engine::Node& node = GetNode();
    grow.Kill();
    fade.Kill();
    node.scale = {kStartScale * size, kStartScale * size};
    grow = engine::DoScale(node, kEndScale * size, kSeconds);
    if (auto* image = node.GetComponent<engine::Image>()) {
        image->color = image->color.WithAlpha(1.0f);
        fade = engine::DoFade(*image, 0.0f, kSeconds).SetEase(engine::Ease::Linear);
    }
}
