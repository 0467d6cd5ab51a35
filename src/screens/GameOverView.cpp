#include "screens/GameOverView.h"

#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "host/T.h"
#include "host/TavikUtility.h"
#include "views/GameRoot.h"

namespace {

// The screen is ten world units high.
constexpr float kWorldUnit = 192.0f;

}  // namespace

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

void GameOverView::Update(float dt) {
    if (isthreeOk) return;
    times += dt;
    if (times >= 3.0f) {
        times = 0.0f;
        isthreeOk = true;
    }
}

void GameOverView::CXKSVoid() {
    if (TavikUtility::isAd && !GameRoot::iswaitzerofive && GameRoot::Instance) GameRoot::Instance->OnclickWait();
    ClosePanel();
    if (StarGameMainView::Instance) StarGameMainView::Instance->CXKS();
}

void GameOverView::JXYXVoid() {
    if (!isthreeOk) {
        ShowFloatingTip(GetServices().Strings().Get(waitTip_));
        return;
    }
    bool requested = false;
    if (TavikUtility::isAd && !GameRoot::iswaitzerofive) {
        if (GameRoot::Instance) GameRoot::Instance->OnclickWait();
        requested = T::JudgeGG(GetNode().Name()) == "true";
    }
    if (!requested) ShowFloatingTip(GetServices().Strings().Get(noVideoTip_));
    isthreeOk = false;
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

void GameOverView::ShowFloatingTip(const std::string& message) {
    engine::Node* copy = GetServices().Layouts().Instantiate(Adtip, GetNode());
    if (!copy) return;
    if (engine::Node* label = copy->Find("Text")) {
        if (auto* text = label->GetComponent<engine::Text>()) text->text = message;
    }
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = &copy->AddComponent<engine::CanvasGroup>();
    engine::DoFade(*group, 0.0f, 1.0).SetDelay(1.0);
    engine::DoAnchorPosY(*copy, copy->rect.anchoredPosition.y + 2.0f * kWorldUnit, 1.0).SetDelay(1.0);
    GetScene().Destroy(*copy, 3.0);
}
