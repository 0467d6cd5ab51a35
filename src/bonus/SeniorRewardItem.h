// A senior chest card's face: its picture (its "Icon" child)
// shows the coin or the envelope, and one of its two amounts shows, the coins
// ("Coins/Count") or an envelope amount ("HB/Value"). The chest shows only what
// was credited: its video pays coins, so its cards show coins. ToRotateImg
// keeps the face turning about its upright axis, drawn as its width.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/scene/Tween.h"

namespace engine {
class Image;
}

class SeniorRewardItem : public engine::Component {
public:
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kRestSeconds = 1.0f;

    SeniorRewardItem(std::string coinPicture, std::string hbPicture)
        : coin(std::move(coinPicture)), hb(std::move(hbPicture)) {}

    const std::string coin;
    const std::string hb;
    bool isRotate = false;

    void ShowCoinImg();
    void ShowHBImg();
    void ShowCoin(const std::string& coinsCount);
    void ShowHB(const std::string& hbValue);
    void CloseImg();
    void ToRotateImg();
    // The turn about the upright axis, degrees (beyond 360 as it goes on).
    float Angle() const { return angle_; }

private:
    engine::Image* ShowSprite() const;
    void Show(const char* part, const char* text, const std::string& value);
    engine::Task Rotate();

    float angle_ = 0.0f;
    engine::TweenHandle turn_;
};
