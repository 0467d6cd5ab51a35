#include "screens/GameOverView.h"

#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "host/HostCallbacks.h"
#include "host/T.h"
#include "host/TavikUtility.h"
#include "screens/GameRoot.h"

namespace {

// The screen is ten world units high.
constexpr float kWorldUnit = 192.0f;

}  // namespace

GameOverView::Setup GameOverView::Setup::FromLayout(const nlohmann::json& f) {
    using engine::LayoutField::String;
    Setup s;
    s.CXKSBtn = String(f, "CXKSBtn", s.CXKSBtn);
    s.JXYXBtn = String(f, "JXYXBtn", s.JXYXBtn);
    s.lightBg = String(f, "lightBg", s.lightBg);
    s.Adtip = String(f, "Adtip", s.Adtip);
    s.waitTip = String(f, "waitTip", s.waitTip);
    s.noVideoTip = String(f, "noVideoTip", s.noVideoTip);
    return s;
}

GameOverView::~GameOverView() {
    if (Instance == this) Instance = nullptr;
}

void GameOverView::Awake() {
    Instance = this;
    engine::Node& self = GetNode();
    lightBg = self.Find(setup_.lightBg);
    auto wire = [&](const std::string& path, void (GameOverView::*press)()) {
        engine::Node* node = self.Find(path);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            engine::Log::Error("game-over dialog lacks the button '" + path + "'");
            return;
        }
        button->onClick = [this, press] { (this->*press)(); };
    };
    wire(setup_.CXKSBtn, &GameOverView::CXKSVoid);
    wire(setup_.JXYXBtn, &GameOverView::JXYXVoid);
}

void GameOverView::Start() {
    // The board names the dialog after creating it, so the name is final here.
    registeredAs = GetNode().Name();
    if (HostCallbacks* callbacks = HostCallbacks::Instance()) {
        callbacks->Register(registeredAs, "VideoCallback", [this](const HostCallbacks::Args& args) { VideoCallback(args[0]); });
    }
}

void GameOverView::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (HostCallbacks* callbacks = HostCallbacks::Instance(); callbacks && !registeredAs.empty()) {
        callbacks->Unregister(registeredAs);
    }
}

void GameOverView::OnEnable() {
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

void GameOverView::OpenPanel() { GetNode().SetActive(true); }
void GameOverView::ClosePanel() { GetNode().SetActive(false); }

void GameOverView::CXKSVoid() {
    T::ButtonSound(GetServices().Sound());
    if (TavikUtility::isAd && !GameRoot::iswaitzerofive && GameRoot::Instance) GameRoot::Instance->OnclickWait();
    ClosePanel();
    if (StarGameMainView::Instance) StarGameMainView::Instance->CXKS();
}

void GameOverView::JXYXVoid() {
    T::ButtonSound(GetServices().Sound());
    if (!isthreeOk) {
        ShowFloatingTip(GetServices().Strings().Get(setup_.waitTip));
        return;
    }
    bool requested = false;
    if (TavikUtility::isAd && !GameRoot::iswaitzerofive) {
        if (GameRoot::Instance) GameRoot::Instance->OnclickWait();
        requested = T::JudgeGG(GetNode().Name()) == "true";
    }
    if (!requested) ShowFloatingTip(GetServices().Strings().Get(setup_.noVideoTip));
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
    engine::Node* copy = GetServices().Layouts().Instantiate(setup_.Adtip, GetNode());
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
