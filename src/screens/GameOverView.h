// The dialog of a lost level: a spinning light behind it, "start over" (a new
// game at level 1) and "continue" (retry the level after a rewarded video).
// The continue button locks for 3 s after a press; a floating tip says why
// nothing happened when no video could be requested.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace engine {
class Node;
}

class GameOverView : public engine::Component {
public:
    struct Setup {
        std::string CXKSBtn = "Panel/CXKSBtn";
        std::string JXYXBtn = "Panel/JXYXBtn";
        std::string lightBg = "LightBg";
        std::string Adtip = "Prefab/AdTip";
        // The floating tips' string-table keys.
        std::string waitTip = "gameOver.waitTip";
        std::string noVideoTip = "gameOver.noVideoTip";
        static Setup FromLayout(const nlohmann::json& fields);
    };

    explicit GameOverView(Setup setup) : setup_(std::move(setup)) {}
    ~GameOverView() override;
    static inline GameOverView* Instance = nullptr;

    bool isthreeOk = true;
    float times = 0.0f;

    void OpenPanel();
    void ClosePanel();
    // Start over: a new game at level 1 with score 0.
    void CXKSVoid();
    // Continue: ask for a rewarded video; its result arrives at VideoCallback.
    void JXYXVoid();
    // "suss" retries the level; "false" and "no ad" say why not.
    void VideoCallback(const std::string& result);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void ShowFloatingTip(const std::string& message);

    Setup setup_;
    engine::Node* lightBg = nullptr;
    engine::TweenHandle spin;
    std::string registeredAs;
};
