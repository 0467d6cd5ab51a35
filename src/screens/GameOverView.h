// The dialog of a lost level: a spinning light behind it, "start over" (a new
// game at level 1) and "continue" (retry the level after a rewarded video).
// The continue button locks for 3 s after a press; a floating tip says why
// nothing happened when no video could be requested.
#pragma once

#include <string>

#include "engine/scene/Tween.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

class GameOverView : public Dialog {
public:
    static constexpr int kIndex = BoardDialogs::kGameOver;
    static constexpr const char* kName = "GameOverView";
    // The floating tips' string-table keys.
    static constexpr const char* kWaitTip = "gameOver.waitTip";
    static constexpr const char* kNoVideoTip = "gameOver.noVideoTip";

    // Start over: a new game at level 1 with score 0.
    void CXKSVoid();
    // Continue: ask for a rewarded video.
    void JXYXVoid();
    // The continue button's video offer.
    const VideoOffer& Continue() const { return video_; }

protected:
    void Awake() override;
    void OnOpened() override;

private:
    // A watched video retries the level; otherwise a tip says why not.
    void VideoDone(VideoOutcome outcome);

    engine::TweenHandle spin;
    // Any success addressed to the dialog continues: the host may grant a continue of its own.
    VideoOffer video_{*this, VideoOffer::Flow::Callback, VideoOffer::Results::Any};
};
static_assert(BoardDialogs::Names(GameOverView::kIndex, GameOverView::kName));
