/*
 * Gives the text a new wave value every frame and withdraws it when disabled. UpdateBeat copies
 * the shape fields and the time into a BeatWaveAt, whose ModifyMesh passes each character's
 * vertices to BeatWave::Characters.
 */
#include "effects/TextBeat.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/Services.h"
#include "engine/layout/SceneLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

void BeatWaveAt::ModifyMesh(engine::TextMesh& mesh) const {
    constexpr std::size_t n = engine::TextMesh::kVerticesPerCharacter;
    for (std::size_t c = 0; c < mesh.Characters(); ++c) {
        // With six vertices per character, character 2 owns vertices 12 to 17.
        shape_.Characters(std::span(mesh.vertices).subspan(c * n, n), static_cast<int>(c), t_);
    }
}

// A sine stays within -1 and 1, so no vertex moves further than this; fabs covers a negative
// Magnitude, as -4 gives 5.
float BeatWaveAt::Reach() const { return 1.0f + std::fabs(shape_.Magnitude); }

void TextBeat::Start() { m_text = GetNode().GetComponent<engine::Text>(); }

void TextBeat::Update(float) { UpdateBeat(); }

void TextBeat::OnDisable() {
    if (m_text) m_text->SetMeshModifier(this, nullptr);
}

void TextBeat::UpdateBeat() {
    if (!m_text) return;
    m_text->SetMeshModifier(this, std::make_shared<BeatWaveAt>(static_cast<const BeatWave&>(*this), SinceSceneLoad()));
}

void BeatWave::Characters(std::span<engine::TextVertex> verts, int characterindex, float t) const {
    // With StartIndex 2 and EndIndex 5, characters 2, 3 and 4 move.
    if (characterindex < StartIndex || characterindex >= EndIndex) return;
    // Up on the screen is towards smaller y.
    const engine::Vec2 move{1.0f, -Magnitude * std::sin(t * Speed + Density * static_cast<float>(characterindex))};
    for (engine::TextVertex& v : verts) v.position = v.position + move;
}

float TextBeat::SinceSceneLoad() const {
    engine::Scene& scene = GetScene();
    const engine::SceneLoader* scenes = GetServices().Scenes();
    // Without a scene loader the wave counts from the clock's zero.
    const engine::Micros loaded = scenes ? scenes->LoadedAt() : 0;
    return static_cast<float>(engine::MicrosToSeconds(scene.GetClock().Now() - loaded));
}
