/*
 * Turns an image's fields into a sprite command, or declines when the faded tint is fully
 * transparent or a partial fill has nothing to show.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

bool Image::Draw(const Placement& at, DrawCommand& slot) const {
    Color tint = Faded(color, at.alpha);
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (tint.a == 0 || (fillMethod != FillMethod::None && amount <= 0.0f)) return false;
    SpriteDraw& s = Reuse<SpriteDraw>(slot);
    s.sprite = sprite;
    s.box = at.box;
    s.color = tint;
    // Two mirrors cancel out.
    s.flipX = flipX != at.flipX;
    s.fill = fillMethod;
    s.fillAmount = amount;
    s.fillOrigin = fillOrigin;
    s.fillClockwise = fillClockwise;
    return true;
}

}  // namespace engine
