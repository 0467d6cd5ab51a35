// The countdown on a prop button: while it runs the button shows the time
// left over the prop (minutes:seconds), and when it has passed zero the prop
// gets one more. The board starts it when a use empties the stock; a refill
// by other means ends it. Its remaining time is stored every second, and a
// countdown in progress resumes when the button is made again, less the time
// the game was closed. One class for the four props (the layout types
// "ChangeColor", "ExchangeStar", "DeleteStar", "ZhaDanBtn").
#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "board/Props.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class PropCooldown : public engine::Component {
public:
    struct Setup {
        std::string timeBG = "TimeBG";
        std::string GameCountTimeText = "TimeBG/Time";
        static Setup FromLayout(const nlohmann::json& fields);
    };
    PropCooldown(PropType type, Setup setup) : type_(type), setup_(std::move(setup)) {}
    ~PropCooldown() override;

    // The live countdown of a prop's button, or null.
    static PropCooldown* Of(PropType type);
    // The layout type names, by prop type.
    static constexpr std::array<const char*, 4> kTypeNames = {"ExchangeStar", "ChangeColor", "DeleteStar", "ZhaDanBtn"};

    float GameTime = 0.0f;  // seconds left
    double timer = 0.0;     // time since the last whole-second step
    bool isStartTime = false;

    int Duration() const;
    // Shows the overlay and counts down from `seconds`.
    void NowTime(int seconds) { StartTime(seconds); }
    void StartTime(int seconds);
    // Ends the countdown: the full duration stored and shown, the overlay hidden.
    void CloseDJS();

    // "10:00" for 600 s, "0:59" for 59 s.
    static std::string FormatTime(float remaining);

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Show(float remaining);
    void StoreRemaining();
    // Time that passed elsewhere: the countdown moves by it, ending when it passes zero.
    void Skip(int seconds);
    void Finish();

    PropType type_;
    Setup setup_;
    engine::Node* timeBG = nullptr;
    engine::Text* GameCountTimeText = nullptr;
};
