// Tweens of UI components, bound to the component's node like the node
// tweens (killed with it) and taking their start value when they start.
//
//   DoFade(group, 0.0f, 0.3).OnComplete([&] { panel.SetActive(false); });
#pragma once

#include "engine/scene/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

TweenHandle DoFade(Graphic& graphic, float alpha, double duration);  // Image or Text colour alpha
TweenHandle DoFade(CanvasGroup& group, float alpha, double duration);
TweenHandle DoColor(Graphic& graphic, Color to, double duration);
TweenHandle DoFillAmount(Image& image, float to, double duration);

}  // namespace engine
