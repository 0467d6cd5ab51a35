#include "engine/ui/Button.h"

#include "engine/scene/Node.h"

namespace engine {

void Button::PointerDown() {
    if (pressed_) return;
    pressed_ = true;
    restScale_ = GetNode().scale;
    GetNode().scale = restScale_ * kPressedScale;
}

void Button::PointerUp() {
    if (!pressed_) return;
    pressed_ = false;
    GetNode().scale = restScale_;
}

void Button::Click() {
    if (onClick) onClick();
}

// A button hidden mid-press must not come back shrunk.
void Button::OnDisable() { PointerUp(); }

}  // namespace engine
