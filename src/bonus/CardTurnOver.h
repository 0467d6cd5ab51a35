// A two-sided card that turns over: the shown face turns edge-on in mTime,
// then the other face turns flat in mTime, so a turn takes twice mTime and at
// most a frame more. A turn about the card's upright axis is drawn as the
// face's width (cos of the angle). Each turn counts a fresh mTime, so the
// second turn takes as long as the first.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace engine {
class Random;
}

class CardTurnOver : public engine::Component {
public:
    enum class CardState { Front = 0, Back = 1 };
    static constexpr float kEdgeOn = 90.0f;

    float mTime = 0.3f;  // seconds per half-turn
    CardState mCardState = CardState::Front;
    // A turn is running.
    bool isActive = false;

    // Deals the card: a face drawn at random shows, the other edge-on; a turn under way ends.
    void Init(engine::Random& rng);
    void StartBack() { Turn(CardState::Back); }
    void StartFront() { Turn(CardState::Front); }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void Turn(CardState to);
    engine::Node* Face(CardState state) const;
    void TurnFace(engine::Node& face, float from, float to);
    void ShowFaces();

    CardState turningTo_ = CardState::Front;
    float left_ = 0.0f;  // of the first half-turn
    engine::TweenHandle tween_;
};
