// The grant flight of a prop: the prop is stored at once, and its icon shows
// where the offer showed it, waits, then shrinks while it flies to the prop's
// button, which bumps and shows the new count as it arrives. One in the board
// screen, reached through Instance.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/Props.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class AcceptDaoJuReward : public engine::Component {
public:
    static constexpr double kShowSeconds = 0.5;
    static constexpr double kFlightSeconds = 0.5;
    static constexpr double kBumpSeconds = 0.1;  // each way
    static constexpr float kBumpScale = 1.1f;

    static inline AcceptDaoJuReward* Instance = nullptr;
    // `icon`: the flying icon's path from this node; `sprites`: its pictures by prop type.
    AcceptDaoJuReward(std::string icon, std::array<std::string, 4> sprites)
        : allDaoJu(std::move(sprites)), iconPath_(std::move(icon)) {}
    ~AcceptDaoJuReward() override;

    const std::array<std::string, 4> allDaoJu;
    engine::Vec2 Origin;  // the icon's start, as the layout places it

    // Stores one prop of `type` and flies it to its button, which shows it on
    // arrival. A flight still under way lands at once first, so every call adds exactly one.
    void MoveDaoJu(PropType type);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task Fly(PropType type);
    // Shows the prop of the flight under way, if any, on its button and puts the icon away.
    void Land();
    engine::Node* Target(PropType type) const;

    std::string iconPath_;
    engine::Node* showDaoju = nullptr;
    engine::Image* daoju_Img = nullptr;
    std::optional<PropType> flying_;
    engine::CoroutineId flight_ = 0;
    engine::TweenHandle shrink_, move_, bump_;
};
