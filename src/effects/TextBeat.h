// A wave over a range of a text's characters: each character from StartIndex up to (not including) EndIndex
// rises and falls on a sine of the time since the scene loaded, shifted along the range by Density, so the
// range ripples. The text's own layout is left alone; only its drawn character quads move.
#pragma once

#include <span>

#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// The wave's shape, apart from the component so that each frame's wave is a value of its own.
struct BeatWave {
    int StartIndex = 0;
    int EndIndex = 0;
    float Speed = 0.0f;
    float Density = 0.0f;
    float Magnitude = 0.0f;  // node units

    // Moves one character's six vertices as the wave has them at time `t`, when the character is in the range.
    void Characters(std::span<engine::TextVertex> verts, int characterindex, float t) const;
};

// The wave at one moment: what the text's mesh is given each frame, a value of its own.
class BeatWaveAt final : public engine::TextMeshModifier {
public:
    BeatWaveAt(const BeatWave& shape, float t) : shape_(shape), t_(t) {}
    void ModifyMesh(engine::TextMesh& mesh) const override;
    // The wave's height and its step of one unit to the right.
    float Reach() const override;

private:
    // Copied, so a change of the component's fields waits for its next frame.
    BeatWave shape_;
    float t_;
};

class TextBeat : public engine::Component, public BeatWave {
public:
    // Gives the text the wave at the present moment (once a frame).
    void UpdateBeat();

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    float SinceSceneLoad() const;

    engine::Text* m_text = nullptr;
};
