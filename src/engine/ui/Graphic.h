// The base of components that draw their node's rectangle: a colour, and
// whether the pointer can hit it. Drawing records a command and changes no
// state; CanvasDraw places the graphic and hands it a command slot kept from
// the last frame, so strings and run lists reuse their storage.
#pragma once

#include <variant>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

// Where a graphic lands on the canvas this frame.
struct Placement {
    DrawBox box;          // canvas pixels, scale applied
    float scale = 1.0f;   // the node's vertical world scale, for sizes given in node units
    bool flipX = false;   // the world transform mirrors the node
    float alpha = 1.0f;   // product of the CanvasGroups above
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Records this graphic into `slot`; false when there is nothing to draw
    // (the slot is then left for the next graphic).
    virtual bool Draw(const Placement& at, DrawCommand& slot) const = 0;
};

// The slot as a command of type T, keeping its storage when it holds one already.
template <class T>
T& Reuse(DrawCommand& slot) {
    if (auto* kept = std::get_if<T>(&slot)) return *kept;
    return slot.emplace<T>();
}

// `c` with its alpha multiplied by `alpha`.
inline Color Faded(Color c, float alpha) { return alpha >= 1.0f ? c : c.WithAlpha(c.Alpha() * alpha); }

}  // namespace engine
