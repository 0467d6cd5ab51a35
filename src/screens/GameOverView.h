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
    static constexpr int kIndex = BoardDialogs::kGameOver;
    static constexpr const char* kName = "GameOverView";
    // The floating tips' string-table keys.
    static constexpr const char* kWaitTip = "gameOver.waitTip";
    static constexpr const char* kNoVideoTip = "gameOver.noVideoTip";

    // Start over: a new game at level 1 with score 0.
    void CXKSVoid();
    // Continue: ask for a rewarded video; its result arrives at VideoCallback.
    void JXYXVoid();
    // "suss" retries the level; "false" and "no ad" say why not.
    void VideoCallback(const std::string& result);

protected:
    void Awake() override;
    void OnOpened() override;

private:
    engine::TweenHandle spin;
};
static_assert(BoardDialogs::Names(GameOverView::kIndex, GameOverView::kName));
