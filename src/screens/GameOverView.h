// The dialog of a lost level: a spinning light behind it, "start over" (a new
// game at level 1) and "continue" (retry the level after a rewarded video).
// The continue button locks for 3 s after a press; a floating tip says why
// nothing happened when no video could be requested.
#pragma once

#include <string>

#include "engine/scene/Tween.h"
#include "views/Dialog.h"

class GameOverView : public Dialog {
public:
    // The floating tip's template.
    static constexpr const char* Adtip = "Prefab/AdTip";
    // The floating tips' string-table keys, unless the layout names others.
    static constexpr const char* kWaitTip = "gameOver.waitTip";
    static constexpr const char* kNoVideoTip = "gameOver.noVideoTip";

    // The floating tips' keys (from the layout).
    GameOverView(std::string waitTip, std::string noVideoTip)
        : waitTip_(std::move(waitTip)), noVideoTip_(std::move(noVideoTip)) {}

    bool isthreeOk = true;
    float times = 0.0f;

    // Start over: a new game at level 1 with score 0.
    void CXKSVoid();
    // Continue: ask for a rewarded video; its result arrives at VideoCallback.
    void JXYXVoid();
    // "suss" retries the level; "false" and "no ad" say why not.
    void VideoCallback(const std::string& result);

protected:
    void Awake() override;
    void OnOpened() override;
    void Update(float dt) override;

private:
    void ShowFloatingTip(const std::string& message);

    std::string waitTip_;
    std::string noVideoTip_;
    engine::TweenHandle spin;
};
