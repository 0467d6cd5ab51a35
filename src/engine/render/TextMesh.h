// A text's characters as a mesh that effects may change as it is drawn: each
// character is one quad of six vertices (two triangles), in the order the
// characters are drawn (line by line; within a line as the pieces are placed,
// an Arabic stretch in its visual order). Positions are in the text node's
// units, from its box's centre, y pointing down; colours are the text's own
// before any fading.
//
// A modifier is an immutable value that a draw command shares: an effect that
// changes makes a new one, so a frame that keeps the same modifiers draws the
// same mesh and a window can tell it needs no redraw.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextVertex {
    Vec2 position;
    Color color;
    bool operator==(const TextVertex&) const = default;
};

struct TextMesh {
    static constexpr std::size_t kVerticesPerCharacter = 6;
    // Per character: top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    std::vector<TextVertex> vertices;

    std::size_t Characters() const { return vertices.size() / kVerticesPerCharacter; }
};

class TextMeshModifier {
public:
    virtual ~TextMeshModifier() = default;
    virtual void ModifyMesh(TextMesh& mesh) const = 0;
    // How far, in node units, it may move a vertex from where the text put it:
    // what a redrawn area must add around the text.
    virtual float Reach() const { return 0.0f; }
};

}  // namespace engine
