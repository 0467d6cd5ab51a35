// Reacts the moment the pointer goes down on it, without waiting for the
// release (board pieces).
#pragma once

#include <functional>

#include "engine/ui/Selectable.h"

namespace engine {

class PressTarget : public Selectable {
public:
    std::function<void()> onDown;

protected:
    void PointerDown() override {
        if (onDown) onDown();
    }
};

}  // namespace engine
