/*
 * Turns the wheel by a step that shrinks as time passes. StartEvent sets the step, and Update adds
 * it to the stored angle each frame and tweens the node there, until the step falls below zero.
 */
#include "bonus/LuckyWheelPanel.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"

namespace {

void OnPress(engine::Node* node, std::function<void()> press) {
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) button->onClick = std::move(press);
}

}  // namespace

float LuckyWheelPanel::NextRotation(float current, float rotate) {
    // The remainder lies between -180 and 180: from 350 to an angle of 4 it is 14, so the target
    // is 364 and the wheel keeps going forward.
    return current + std::remainder(rotate - current, 360.0f);
}

void LuckyWheelPanel::Awake() {
    OnPress(GetNode().Find("back"), [this] { GetNode().SetActive(false); });
    OnPress(GetNode().Find("startBtn"), [this] { StartEvent(); });
}

void LuckyWheelPanel::StartEvent() {
    adds = 4.0f;
    startTurn = true;
}

void LuckyWheelPanel::Update(float dt) {
    if (!Turning()) return;
    times += dt;
    rotate += adds;
    if (rotate >= 360.0f) rotate -= 360.0f;
    if (engine::Node* wheel = GetNode().Find(kWheelPath)) {
        engine::DoRotate(*wheel, NextRotation(wheel->rotation, rotate), 0.001);
    }
    if (times >= 0.1f) {
        times = 0.0f;
        adds -= 0.1f;
    }
}
