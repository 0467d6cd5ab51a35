#include "effects/TextBeat.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/Services.h"
#include "engine/layout/SceneLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace {

// The wave at one moment: a value, so a frame that draws it draws the same mesh.
class Wave final : public engine::TextMeshModifier {
public:
    Wave(const BeatWave& shape, float t) : shape_(shape), t_(t) {}

    void ModifyMesh(engine::TextMesh& mesh) const override {
        constexpr std::size_t n = engine::TextMesh::kVerticesPerCharacter;
        for (std::size_t c = 0; c < mesh.Characters(); ++c) {
            shape_.Characters(std::span(mesh.vertices).subspan(c * n, n), static_cast<int>(c), t_);
        }
    }
    // The wave's height and its step of one unit to the right.
    float Reach() const override { return 1.0f + std::fabs(shape_.Magnitude); }

private:
    // Copied, so a change of the component's fields waits for its next frame.
    BeatWave shape_;
    float t_;
};

}  // namespace

void TextBeat::Start() { m_text = GetNode().GetComponent<engine::Text>(); }

void TextBeat::Update(float) { UpdateBeat(); }

void TextBeat::OnDisable() {
    if (m_text) m_text->SetMeshModifier(this, nullptr);
}

void TextBeat::UpdateBeat() {
    if (!m_text) return;
    m_text->SetMeshModifier(this, std::make_shared<Wave>(static_cast<const BeatWave&>(*this), SinceSceneLoad()));
}

void BeatWave::Characters(std::span<engine::TextVertex> verts, int characterindex, float t) const {
    if (characterindex < StartIndex || characterindex >= EndIndex) return;
    // Up on the screen is towards smaller y.
    const engine::Vec2 move{1.0f, -Magnitude * std::sin(t * Speed + Density * static_cast<float>(characterindex))};
    for (engine::TextVertex& v : verts) v.position = v.position + move;
}

float TextBeat::SinceSceneLoad() const {
    engine::Scene& scene = GetScene();
    const engine::SceneLoader* scenes = GetServices().Scenes();
    const engine::Micros loaded = scenes ? scenes->LoadedAt() : 0;
    return static_cast<float>(engine::MicrosToSeconds(scene.GetClock().Now() - loaded));
}
