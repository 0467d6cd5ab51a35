#include "bonus/CardTurnOver.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Narrower than this a face is edge-on and hidden: its texts would still draw a sliver.
constexpr float kEdgeOnWidth = 0.01f;

void ShowAngle(engine::Node& face, float degrees) {
    face.scale.x = std::cos(degrees * kDegrees);
    const bool shown = std::abs(face.scale.x) > kEdgeOnWidth;
    if (face.ActiveSelf() != shown) face.SetActive(shown);
}

}  // namespace

void CardTurnOver::ShowFaces() {
    // The shown face flat, the other edge-on.
    for (CardState state : {CardState::Front, CardState::Back}) {
        if (engine::Node* face = Face(state)) ShowAngle(*face, state == mCardState ? 0.0f : kEdgeOn);
    }
}

void CardTurnOver::Init(engine::Random& rng) {
    tween_.Kill();
    isActive = false;
    mCardState = rng.Range(0, 2) == 0 ? CardState::Front : CardState::Back;
    ShowFaces();
}

void CardTurnOver::Awake() {
    ShowFaces();
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        button->onClick = [this] { mCardState == CardState::Front ? StartBack() : StartFront(); };
    }
}

engine::Node* CardTurnOver::Face(CardState state) const {
    engine::Node* face = GetNode().Find(state == CardState::Front ? "Front" : "Back");
    if (!face) engine::Log::Error("card '" + GetNode().Name() + "' has no face to turn");
    return face;
}

void CardTurnOver::TurnFace(engine::Node& face, float from, float to) {
    tween_.Kill();
    ShowAngle(face, from);
    // The card runs the tween: a face starts it hidden, edge-on.
    tween_ = engine::DoValue(GetNode(), from, to, mTime, [&face](float degrees) { ShowAngle(face, degrees); });
}

void CardTurnOver::Turn(CardState to) {
    // One turn at a time, and none to the side already shown.
    if (isActive || to == mCardState) return;
    engine::Node* shown = Face(mCardState);
    if (!shown || !Face(to)) return;
    isActive = true;
    turningTo_ = to;
    left_ = mTime;
    TurnFace(*shown, 0.0f, kEdgeOn);
}

void CardTurnOver::Update(float dt) {
    if (!isActive) return;
    left_ -= dt;
    if (left_ >= 0.0f) return;
    if (engine::Node* shown = Face(mCardState)) ShowAngle(*shown, kEdgeOn);
    if (engine::Node* face = Face(turningTo_)) TurnFace(*face, kEdgeOn, 0.0f);
    mCardState = turningTo_;
    isActive = false;
}
