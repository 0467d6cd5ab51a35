/*
 * Recolours a text's vertices by their height. Give hands the text a copy of the present colours
 * under this component's key, and OnDisable clears that same key.
 */
#include "effects/TextGradient1.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

void VerticalGradient::ModifyMesh(engine::TextMesh& mesh) const {
    // An empty range has no smallest or largest vertex to dereference below.
    if (mesh.vertices.empty()) return;
    // The mesh's y points down: its top is its smallest y.
    auto [highest, lowest] = std::minmax_element(
        mesh.vertices.begin(), mesh.vertices.end(),
        [](const engine::TextVertex& a, const engine::TextVertex& b) { return a.position.y < b.position.y; });
    const float bottom = lowest->position.y;
    const float height = bottom - highest->position.y;
    for (engine::TextVertex& v : mesh.vertices) {
        // With the top at 10 and the bottom at 30, a vertex at 15 gets 0.75, three quarters of the
        // way to topColor.
        const float up = height > 0.0f ? (bottom - v.position.y) / height : 0.5f;
        v.color = engine::LerpColor(bottomColor, topColor, up);
    }
}

engine::Text* TextGradient1::Target() { return GetNode().GetComponent<engine::Text>(); }

void TextGradient1::Refresh() {
    // A disabled component can skip this, as OnEnable gives the current colours anyway.
    if (IsActiveAndEnabled()) Give();
}

void TextGradient1::Give() {
    if (engine::Text* text = Target()) text->SetMeshModifier(this, std::make_shared<VerticalGradient>(topColor, bottomColor));
}

void TextGradient1::OnDisable() {
    if (engine::Text* text = Target()) text->SetMeshModifier(this, nullptr);
}
