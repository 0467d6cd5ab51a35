// Turns pointer positions in window coordinates into canvas events. A press in
// a letterbox bar is dropped with the rest of its gesture; moves and releases
// of a press that began on the canvas are clamped to it, so whatever was
// pressed always hears its release. Moves with nothing pressed are dropped:
// the game only follows pointers that are down.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class PointerMapper {
public:
    std::optional<InputEvent> Map(InputEvent::Type type, Vec2 windowPos, Vec2 windowSize, int pointerId);

private:
    std::vector<int> down_;
};

}  // namespace engine
