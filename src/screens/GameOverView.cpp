#include "screens/GameOverView.h"

#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "host/T.h"
#include "host/TavikUtility.h"
#include "views/GameRoot.h"

void GameOverView::Awake() {
    Bind("Panel/CXKSBtn", &GameOverView::CXKSVoid);
    Bind("Panel/JXYXBtn", &GameOverView::JXYXVoid);
    Subscribe("VideoCallback", [this](const HostCallbacks::Args& args) { VideoCallback(args[0]); });
}

void GameOverView::OnOpened() {
    engine::Node* lightBg = Part("LightBg");
    if (!lightBg) return;
    spin.Kill();
    lightBg->rotation = 0.0f;
    spin = engine::DoRotate(*lightBg, 360.0f, 10.0).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
}

void GameOverView::CXKSVoid() {
    if (TavikUtility::adsEnabled && !GameRoot::iswaitzerofive && GameRoot::Instance) GameRoot::Instance->OnclickWait();
    ClosePanel();
    if (StarGameMainView::Instance) StarGameMainView::Instance->CXKS();
}

void GameOverView::JXYXVoid() {
    const engine::StringTable& strings = GetServices().Strings();
    RequestVideo(strings.Get(kWaitTip), strings.Get(kNoVideoTip));
}

void GameOverView::VideoCallback(const std::string& result) {
    StarGameMainView* board = StarGameMainView::Instance;
    if (result == "suss") {
        ClosePanel();
        if (board) board->JXYX();
    } else if (result == "false") {
        if (board) {
            board->ShowTip("奖励领取失败");
            ClosePanel();
            board->CXKS();
        }
    } else if (result == "no ad") {
        // Said every time: a silent failure would leave the player guessing.
        if (board) board->ShowTip("广告拉取失败");
    } else {
        engine::Log::Warning("game-over dialog: unknown video result '" + result + "'");
    }
}
