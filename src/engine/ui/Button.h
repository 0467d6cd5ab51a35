// A button: shrinks a little while pressed and calls onClick when released
// over itself.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    static constexpr float kPressedScale = 0.92f;

    std::function<void()> onClick;

    bool IsPressed() const { return pressed_; }

protected:
    void PointerDown() override;
    void PointerUp() override;
    void Click() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    Vec2 restScale_;
};

}  // namespace engine
