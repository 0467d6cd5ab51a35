// The board screen's side of its HUD: finding the parts, the currency art, the
// host's buttons, the coin sounds of reward animations and the screen's host
// callbacks; the HUD itself shows them (BoardHud).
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
constexpr int kTrafficVideoDialog = 0;
constexpr int kFirstWithdrawalDialog = 1;
constexpr const char* kCashScreen = "TiXianPanel";

// Accepts a null node and a node without a Button and then does nothing, so a part absent from the
// layout needs no check by the caller. An action already set on the button is replaced.
void Bind(engine::Node* node, std::function<void()> action) {
    if (!node) return;
    if (auto* button = node->GetComponent<engine::Button>()) button->onClick = std::move(action);
}

void CloseDialog(const char* name) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    // A missing dialog host and a dialog that is not open both end as null here and are only
    // logged.
    Dialog* dialog = dialogs ? dialogs->Get<Dialog>(name) : nullptr;
    if (dialog) {
        dialog->ClosePanel();
    } else {
        engine::Log::Info(std::string("back key: ") + name + " is not open");
    }
}
}  // namespace

// Collects the parts by the paths in setup_ and hands them to a new BoardHud. It has to run before
// WireHud, which takes two of its buttons from hud_.
void StarGameMainView::FindHud() {
    auto node = [this](const std::string& path) { return LayoutPart(path); };
    auto text = [this](const std::string& path) { return LayoutText(path); };
    BoardHud::Parts parts;
    if (engine::Node* reward = node(setup_.hbAni)) parts.hbAni = reward->GetComponent<engine::Animator>();
    parts.levelPart = node(setup_.levelPart);
    parts.txtIbuLevel = text(setup_.txtIbuLevel);
    parts.goldTxt = text(setup_.goldTxt);
    parts.goldTxt2 = text(setup_.goldTxt2);
    // Each path adds one entry, so the list keeps the length and order of the setup's list.
    for (const std::string& path : setup_.IbuObject) parts.IbuObject.push_back(node(path));
    parts.deleteStar = node(setup_.deleteStar);
    parts.showtiBtn = node(setup_.showtiBtn);
    parts.dailiangBtn = node(setup_.dailiangBtn);
    parts.yuETxt = text(setup_.yuETxt);
    hud_ = BoardHud(std::move(parts));
    // Must follow the assignment above, which replaces the whole hud_ along with any state set on
    // it earlier.
    hud_.SetBarReward(false);
    footballFlyTarget = node(setup_.footballFlyTarget);
}

// Connects the buttons, then the two ways in for the host: the shared AndroidCallBack routes and
// the callbacks registered under this node's name. LeaveHud undoes both of the host's connections.
void StarGameMainView::WireHud() {
    Bind(hud_.Shown().showtiBtn, [] { AdUtility::ShowDialog(kFirstWithdrawalDialog); });
    Bind(hud_.Shown().dailiangBtn, [] { AdUtility::ShowDialog(kTrafficVideoDialog); });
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
        // The click handler keeps a NodeRef rather than a pointer, so a click after the panel is
        // gone finds null and does nothing.
        engine::NodeRef panel = special->Ref();
        Bind(special->Find("btn"), [panel] {
            if (engine::Node* shown = panel.Get()) shown->SetActive(false);
        });
    }
    // The routes capture no screen; they look up Instance at each call. A host call with no board
    // screen present is therefore ignored, and after a change of screens it reaches the current
    // one.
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
    // Unlike the routes, these callbacks capture this, so they must be dropped before the screen
    // is destroyed.
    const std::string& self = GetNode().Name();
    hostCallbacks.Add(self, "onPause", [this](const HostCallbacks::Args&) { onPause(); }, 0);
    hostCallbacks.Add(self, "onBackPressed", [this](const HostCallbacks::Args& args) { onBackPressed(args[0]); });
    hostCallbacks.Add(self, "ExitGameCallBack", [this](const HostCallbacks::Args&) { ExitGameCallBack(); }, 0);
}

void StarGameMainView::LeaveHud() {
    hostCallbacks.Drop();
    // The routes are shared between screens. If another screen has become Instance, they belong to
    // it by now, and clearing them here would cut it off from the host.
    if (Instance != this) return;
    AndroidCallBack::routes.boardChangeIbu = nullptr;
    AndroidCallBack::routes.boardMoney = nullptr;
    AndroidCallBack::routes.boardFirstWithdrawal = nullptr;
    AndroidCallBack::routes.boardEnvelopeBalance = nullptr;
}

void StarGameMainView::ChangeIbu() { hud_.ShowCashMode(AndroidCallBack::isIbu); }

// Chooses between two sets of coin and box pictures: AED gets its own, and any other money type
// gets the rp set.
void StarGameMainView::ApplyCurrencyArt() {
    const bool aed = AndroidCallBack::MoneyType() == "AED";
    auto paint = [this](const std::vector<std::string>& images, const std::string& sprite) {
        for (const std::string& path : images) {
            engine::Node* node = FindPart(path);
            auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
            // An empty sprite name in the setup leaves the picture from the layout in place.
            if (image && !sprite.empty()) image->SetSprite(sprite);
        }
    };
    paint(setup_.changeCoinImg, aed ? setup_.aedCoinSp : setup_.rpCoinSp);
    paint(setup_.changeBoxImg, aed ? setup_.aedBoxSp : setup_.rpBoxSp);
}

void StarGameMainView::ShowMoney(const std::string& coins, const std::string& cash) { hud_.ShowMoney(coins, cash); }

void StarGameMainView::ShowSecondMoney(bool shown) { hud_.ShowSecondMoney(shown); }

void StarGameMainView::FirstWithdrawalDone() { hud_.ShowFirstWithdrawal(true); }

// The click is reported before the panel is looked for, so it counts even when there is no panel
// to show.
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

// T::panelManger decides who handles the key. If it holds no back-key marker, T::OnBackPressed
// takes over; otherwise the key goes to the dialog shown with that marker. A marker whose dialog
// is not open is logged and the key has no further effect.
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

// The start, end and time values are ignored: the number changes at once to the current balance,
// and count only sets how many coin sounds follow. Zero or less plays none.
void StarGameMainView::RefreshYuE(double /*startValue*/, double /*endValue*/, double /*time*/, int count) {
    ShowYuE();
    if (count > 0) StartCoroutine(CoinSounds(count));
}

void StarGameMainView::ShowYuE() {
    // The number only: the envelope beside it says what it counts, and the pill has no room for a unit word.
    hud_.ShowEnvelopeBalance(HundredthsText(EnvelopeBalance::Hundredths()));
}

engine::Task StarGameMainView::CoinSounds(int count) {
    // The gap comes before each sound but the first, so 5 coins sound at 0, 0.13, 0.26, 0.39 and
    // 0.52 s, with no wait after the last.
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await engine::WaitSeconds(kCoinSoundGap);
        PlaySound("Resources://Music/coin");
    }
}

void StarGameMainView::SetBarReward(bool on) { hud_.SetBarReward(on); }
