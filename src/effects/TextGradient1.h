// A vertical colour gradient over a text: each drawn vertex takes the colour between bottomColor (at the
// text's lowest vertex) and topColor (at its highest), in place of its own. A text with no height (every
// vertex on one line) takes the colour halfway, as neither end is above the other.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// The gradient as a value: what the text's mesh is given.
struct VerticalGradient final : engine::TextMeshModifier {
    engine::Color topColor;
    engine::Color bottomColor;

    VerticalGradient(engine::Color top, engine::Color bottom) : topColor(top), bottomColor(bottom) {}
    void ModifyMesh(engine::TextMesh& mesh) const override;
};

class TextGradient1 : public engine::Component {
public:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();

    // Gives the text the gradient of the present colours (after a change of them).
    void Refresh();

protected:
    void OnEnable() override { Give(); }
    void OnDisable() override;

private:
    void Give();
    engine::Text* Target();
};
