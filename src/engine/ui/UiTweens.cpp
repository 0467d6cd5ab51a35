#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// A tween of a component's value from what it is at the start to `to`. The
// component lives as long as its node, which the tween is bound to.
template <class C, class V, class Get, class Set>
TweenHandle Between(C& component, V to, double duration, Get get, Set set) {
    Node& node = component.GetNode();
    Scene* scene = node.GetScene();
    if (!scene) {
        Log::Warning("tween of a UI component on '" + node.Name() + "', which is in no scene: ignored");
        return {};
    }
    // The start value is read by the first step, as for the node tweens.
    return scene->Tweens().Add(&node, duration, nullptr,
                               [ref = node.Ref(), target = &component, from = std::optional<V>(), to, get, set](float p) mutable {
                                   if (!ref) return;
                                   if (!from) from = get(*target);
                                   set(*target, *from, to, p);
                               });
}

}  // namespace

TweenHandle DoFade(Graphic& graphic, float alpha, double duration) {
    return Between(graphic, alpha, duration, [](Graphic& g) { return g.color.Alpha(); },
                   [](Graphic& g, float from, float to, float p) { g.color = g.color.WithAlpha(Lerp(from, to, p)); });
}

TweenHandle DoFade(CanvasGroup& group, float alpha, double duration) {
    return Between(group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
                   [](CanvasGroup& g, float from, float to, float p) { g.alpha = std::clamp(Lerp(from, to, p), 0.0f, 1.0f); });
}

TweenHandle DoColor(Graphic& graphic, Color to, double duration) {
    return Between(graphic, to, duration, [](Graphic& g) { return g.color; },
                   [](Graphic& g, Color from, Color end, float p) { g.color = LerpColor(from, end, p); });
}

TweenHandle DoFillAmount(Image& image, float to, double duration) {
    return Between(image, to, duration, [](Image& i) { return i.fillAmount; },
                   [](Image& i, float from, float end, float p) { i.fillAmount = std::clamp(Lerp(from, end, p), 0.0f, 1.0f); });
}

}  // namespace engine
