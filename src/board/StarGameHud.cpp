// The board screen's HUD around the grid: cash mode's objects and money texts,
// the currency art, the host's buttons, the progress bar's reward animation,
// the coin sounds of reward animations and the screen's host callbacks.
#include "board/StarGameMainView.h"

#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/EnvelopeBalance.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "views/ContextManager.h"
#include "views/Dialog.h"
#include "views/DialogHost.h"
#include "views/GameRoot.h"
#include "views/Singleton.h"

namespace {
constexpr double kCoinSoundGap = 0.13;
// IbuObject entries that outside cash mode stay as they are.
constexpr bool KeepsStateOutsideCash(std::size_t entry) { return entry >= 7 && entry <= 9; }
constexpr int kTrafficVideoDialog = 0;
constexpr int kFirstWithdrawalDialog = 1;
constexpr const char* kCashScreen = "TiXianPanel";

void Bind(engine::Node* node, std::function<void()> action) {
    if (!node) return;
    if (auto* button = node->GetComponent<engine::Button>()) button->onClick = std::move(action);
}

void CloseDialog(const char* name) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    Dialog* dialog = dialogs ? dialogs->Get<Dialog>(name) : nullptr;
    if (dialog) {
        dialog->ClosePanel();
    } else {
        engine::Log::Info(std::string("back key: ") + name + " is not open");
    }
}
}  // namespace

void StarGameMainView::FindHud() {
    auto node = [this](const std::string& path) { return LayoutPart(path); };
    auto text = [this](const std::string& path) { return LayoutText(path); };
    if (engine::Node* reward = node(setup_.hbAni)) hbAni = reward->GetComponent<engine::Animator>();
    SetBarReward(false);
    levelPart = node(setup_.levelPart);
    txtIbuLevel = text(setup_.txtIbuLevel);
    goldTxt = text(setup_.goldTxt);
    goldTxt2 = text(setup_.goldTxt2);
    IbuObject.clear();
    for (const std::string& path : setup_.IbuObject) IbuObject.push_back(node(path));
    deleteStar = node(setup_.deleteStar);
    showtiBtn = node(setup_.showtiBtn);
    dailiangBtn = node(setup_.dailiangBtn);
    footballFlyTarget = node(setup_.footballFlyTarget);
    yuETxt = text(setup_.yuETxt);
}

void StarGameMainView::WireHud() {
    Bind(showtiBtn, [] { AdUtility::ShowDialog(kFirstWithdrawalDialog); });
    Bind(dailiangBtn, [] { AdUtility::ShowDialog(kTrafficVideoDialog); });
    Bind(FindPart(setup_.goTiXian), [] { AdUtility::OpenTXPanel(0); });
    Bind(FindPart(setup_.yuE), [this] {
        T::ButtonSound(Svc().Sound());
        LoadGameView(BoardDialogs::kWithdrawal);
    });
    Bind(FindPart(setup_.goCashScreen), [] {
        DialogHost* dialogs = Singleton<DialogHost>::Instance();
        if (!dialogs || !dialogs->Open(kCashScreen)) engine::Log::Error("the board cannot open the cash screen");
    });
    if (engine::Node* special = FindPart(setup_.SpecelLevelView)) {
        engine::NodeRef panel = special->Ref();
        Bind(special->Find("btn"), [panel] {
            if (engine::Node* shown = panel.Get()) shown->SetActive(false);
        });
    }
    AndroidCallBack::routes.boardChangeIbu = [] {
        if (Instance) Instance->ChangeIbu();
    };
    AndroidCallBack::routes.boardMoney = [](const std::string& coins, const std::string& cash) {
        if (Instance) Instance->ShowMoney(coins, cash);
    };
    AndroidCallBack::routes.boardFirstWithdrawal = [] {
        if (Instance) Instance->FirstWithdrawalDone();
    };
    AndroidCallBack::routes.boardEnvelopeBalance = [] {
        if (Instance) Instance->ShowYuE();
    };
    const std::string& self = GetNode().Name();
    hostCallbacks.Add(self, "onPause", [this](const HostCallbacks::Args&) { onPause(); }, 0);
    hostCallbacks.Add(self, "onBackPressed", [this](const HostCallbacks::Args& args) { onBackPressed(args[0]); });
    hostCallbacks.Add(self, "ExitGameCallBack", [this](const HostCallbacks::Args&) { ExitGameCallBack(); }, 0);
}

void StarGameMainView::LeaveHud() {
    hostCallbacks.Drop();
    if (Instance != this) return;
    AndroidCallBack::routes.boardChangeIbu = nullptr;
    AndroidCallBack::routes.boardMoney = nullptr;
    AndroidCallBack::routes.boardFirstWithdrawal = nullptr;
    AndroidCallBack::routes.boardEnvelopeBalance = nullptr;
}

void StarGameMainView::ChangeIbu() {
    if (AndroidCallBack::isIbu) {
        for (engine::Node* object : IbuObject) SetShown(object, true);
        SetShown(levelPart, false);
        return;
    }
    for (std::size_t i = 0; i < IbuObject.size(); ++i) {
        if (!KeepsStateOutsideCash(i)) SetShown(IbuObject[i], false);
    }
    SetShown(deleteStar, false);
}

void StarGameMainView::ApplyCurrencyArt() {
    const bool aed = AndroidCallBack::MoneyType() == "AED";
    auto paint = [this](const std::vector<std::string>& images, const std::string& sprite) {
        for (const std::string& path : images) {
            engine::Node* node = FindPart(path);
            auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
            if (image && !sprite.empty()) image->SetSprite(sprite);
        }
    };
    paint(setup_.changeCoinImg, aed ? setup_.aedCoinSp : setup_.rpCoinSp);
    paint(setup_.changeBoxImg, aed ? setup_.aedBoxSp : setup_.rpBoxSp);
}

void StarGameMainView::ShowMoney(const std::string& coins, const std::string& cash) {
    SetText(goldTxt, coins);
    SetText(goldTxt2, cash);
}

void StarGameMainView::ShowSecondMoney(bool shown) {
    constexpr std::size_t kSecondMoney = 1;
    if (IbuObject.size() > kSecondMoney) SetShown(IbuObject[kSecondMoney], shown);
}

void StarGameMainView::FirstWithdrawalDone() { ShowFirstWithdrawal(true); }

void StarGameMainView::ShowFirstWithdrawal(bool done) {
    SetShown(showtiBtn, !done);
    SetShown(dailiangBtn, done);
}

void StarGameMainView::OpenYesterday() {
    AdUtility::Report("coinpool_click");
    GameRoot* root = GameRoot::Instance;
    if (root && root->yesterdayPanel) {
        root->yesterdayPanel->SetActive(true);
    } else {
        engine::Log::Info("the coin pool's yesterday panel is not in the game yet");
    }
}

void StarGameMainView::onPause() {
    if (!T::OpenRedRainPanel) return;
    CloseDialog("RedRainPanel");
}

void StarGameMainView::onBackPressed(const std::string& /*type*/) {
    if (!BoardDialogs::IsBackKeyMarker(T::panelManger)) {
        T::OnBackPressed();
        return;
    }
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    if (Dialog* shown = dialogs ? dialogs->ShownWithBackKey(T::panelManger) : nullptr) {
        shown->OnBackKey();
    } else {
        engine::Log::Info("back key: no dialog of marker " + std::to_string(T::panelManger) + " is open");
    }
}

void StarGameMainView::ExitGameCallBack() {
    if (ContextManager* stack = Singleton<ContextManager>::Instance()) stack->Pop();
}

void StarGameMainView::RefreshYuE(double /*startValue*/, double /*endValue*/, double /*time*/, int count) {
    ShowYuE();
    if (count > 0) StartCoroutine(CoinSounds(count));
}

void StarGameMainView::ShowYuE() {
    // The number only: the envelope beside it says what it counts, and the pill has no room for a unit word.
    SetText(yuETxt, HundredthsText(EnvelopeBalance::Hundredths()));
}

engine::Task StarGameMainView::CoinSounds(int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await engine::WaitSeconds(kCoinSoundGap);
        PlaySound("Resources://Music/coin");
    }
}

void StarGameMainView::SetBarReward(bool on) {
    if (!hbAni) return;
    hbAni->SetEnabled(on);
    if (!on) {
        // Back to rest: a stopped animation keeps its last pose.
        hbAni->GetNode().scale = {1.0f, 1.0f};
        hbAni->GetNode().rotation = 0.0f;
    }
}
