/*
 * Fits window positions to the canvas and remembers in `down_` which pointers were pressed on it;
 * a later move or release passes only if its id is listed.
 */
#include "engine/platform/PointerMapper.h"

#include <algorithm>

#include "engine/core/Letterbox.h"

namespace engine {

std::optional<InputEvent> PointerMapper::Map(InputEvent::Type type, Vec2 windowPos, Vec2 windowSize,
                                             int pointerId) {
    Vec2 canvas = Letterbox::Fit(windowSize).ToCanvas(windowPos);
    auto held = std::find(down_.begin(), down_.end(), pointerId);
    if (type == InputEvent::PointerDown) {
        if (!Letterbox::InCanvas(canvas)) return std::nullopt;
        // A repeated press adds no second entry, so one release ends it.
        if (held == down_.end()) down_.push_back(pointerId);
        return InputEvent{type, canvas, pointerId};
    }
    if (held == down_.end()) return std::nullopt;
    if (type == InputEvent::PointerUp) down_.erase(held);
    return InputEvent{type, Letterbox::ClampToCanvas(canvas), pointerId};
}

}  // namespace engine
