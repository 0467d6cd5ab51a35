#include "bonus/SeniorRewardItem.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kCoins = "Coins";
constexpr const char* kHB = "HB";
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
}  // namespace

engine::Image* SeniorRewardItem::ShowSprite() const {
    // Looked up when needed: a card dealt on its back has not been awake yet.
    engine::Node* icon = GetNode().Find("Icon");
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (!image) engine::Log::Error("reward card '" + GetNode().Name() + "' has no picture");
    return image;
}

void SeniorRewardItem::ShowCoinImg() {
    if (engine::Image* image = ShowSprite()) image->SetSprite(coin);
}

void SeniorRewardItem::ShowHBImg() {
    if (engine::Image* image = ShowSprite()) image->SetSprite(hb);
}

void SeniorRewardItem::Show(const char* part, const char* text, const std::string& value) {
    engine::Node* node = GetNode().Find(part);
    if (!node) return;
    node->SetActive(true);
    engine::Node* label = node->Find(text);
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->text = value;
}

void SeniorRewardItem::ShowCoin(const std::string& coinsCount) { Show(kCoins, "Count", coinsCount); }

void SeniorRewardItem::ShowHB(const std::string& hbValue) { Show(kHB, "Value", hbValue); }

void SeniorRewardItem::CloseImg() {
    for (const char* part : {kCoins, kHB}) {
        if (engine::Node* node = GetNode().Find(part)) node->SetActive(false);
    }
}

void SeniorRewardItem::ToRotateImg() {
    if (std::exchange(isRotate, true)) return;
    StartCoroutine(Rotate());
}

engine::Task SeniorRewardItem::Rotate() {
    while (isRotate) {
        // A quarter turn on from where it stands: the turn's angle, not its quaternion's y (sin of half the
        // angle), which would leave the face edge-on after the first step.
        const float from = angle_;
        turn_ = engine::DoValue(GetNode(), from, from + 90.0f, kTurnSeconds, [this](float degrees) {
            angle_ = degrees;
            GetNode().scale.x = std::cos(degrees * kRadians);
        });
        co_await engine::WaitSeconds(kTurnSeconds + kRestSeconds);
    }
}
