/*
 * Runs the lost-level dialog: a light turns behind it while the player chooses between a new game
 * and a retry. Starting over acts at once, while continuing only sends a video request, and its
 * result comes back later through the listener set in Awake.
 */
#include "screens/GameOverView.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "host/T.h"
#include "host/TavikUtility.h"
#include "views/GameRoot.h"
#include "views/GameService.h"

void GameOverView::Awake() {
    Bind("Panel/CXKSBtn", &GameOverView::CXKSVoid);
    Bind("Panel/JXYXBtn", &GameOverView::JXYXVoid);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

void GameOverView::OnOpened() {
    engine::Node* lightBg = Part("LightBg");
    if (!lightBg) return;
    // A reopened dialog may still hold its last tween, so that one is stopped and the angle reset
    // before a new one starts. A linear 360 degrees in 10 s is 36 degrees per second, and 360
    // looks like 0, so the restart shows no jump.
    spin.Kill();
    lightBg->rotation = 0.0f;
    spin = engine::DoRotate(*lightBg, 360.0f, 10.0).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
}

void GameOverView::CXKSVoid() {
    if (TavikUtility::adsEnabled && !GameRoot::iswaitzerofive.Held() && GameRoot::Instance) GameRoot::Instance->OnclickWait();
    ClosePanel();
    if (GameService* game = GameService::Current()) game->CXKS();
}

void GameOverView::JXYXVoid() {
    const engine::StringTable& strings = GetServices().Strings();
    video_.Press(strings.Get(kWaitTip), strings.Get(kNoVideoTip));
}

void GameOverView::VideoDone(VideoOutcome outcome) {
    GameService* game = GameService::Current();
    switch (outcome) {
        case VideoOutcome::Watched:
            ClosePanel();
            if (game) game->JXYX();
            break;
        case VideoOutcome::Failed:
            if (game) {
                GameService::ShowTip("奖励领取失败");
                ClosePanel();
                game->CXKS();
            }
            break;
        // The dialog stays open here, so the player can ask again or start over.
        case VideoOutcome::NoVideo:
            // Said every time: a silent failure would leave the player guessing.
            if (game) GameService::ShowTip("广告拉取失败");
            break;
    }
}
