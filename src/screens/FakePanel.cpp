#include "screens/FakePanel.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "views/GameRoot.h"

namespace {
constexpr int kRewardWithdrawal = 1;  // the withdrawal page as a reward's, not the board's
}  // namespace

void FakePanel::Awake() {
    moneyTxt = Part<engine::Text>("Bg/MoneyTxt");
    tipUI = Part("TipUI");
    tipTxt = Part<engine::Text>("TipUI/TipTxt");
    footBallSlider = Part<engine::Image>("Bg/FootballUI/SliderBg/SliderImg");
    cupSlider = Part<engine::Image>("Bg/CupUI/SliderBg/SliderImg");
    footBallTxt = Part<engine::Text>("Bg/FootballUI/ProgressTxt");
    cupTxt = Part<engine::Text>("Bg/CupUI/ProgressTxt");
    Bind("Bg/CloseBtn", &FakePanel::Close);
    Bind("Bg/CashOutBtn", &FakePanel::CashOut);
}

void FakePanel::OnOpened() {
    if (tipUI) tipUI->SetActive(false);
    tipLock_.Release();
    GameRoot* root = GameRoot::Instance;
    if (!root) return;
    if (moneyTxt) moneyTxt->text = GameRoot::fakeMoney();
    if (footBallTxt) footBallTxt->text = root->GetFakeValue("FootBall");
    if (cupTxt) cupTxt->text = root->GetFakeValue("Cup");
    // Drawn up to the goal: a bar past it is full, one short of it never is.
    if (footBallSlider) footBallSlider->fillAmount = std::min(root->GetFakeProgress("FootBall"), 1.0f);
    if (cupSlider) cupSlider->fillAmount = std::min(root->GetFakeProgress("Cup"), 1.0f);
}

void FakePanel::Close() { ClosePanel(); }

void FakePanel::CashOut() {
    AdUtility::Report("FakeWithdrawClick");
    GameRoot* root = GameRoot::Instance;
    if (root && root->FakeTargetsReached()) {
        // The target's amount is the host's to pay; its page then says what it paid.
        AdUtility::ClaimFootballTarget();
        AdUtility::OpenTXPanel(kRewardWithdrawal);
        return;
    }
    if (!tipLock_.Held()) StartCoroutine(ShowTip());
}

engine::Task FakePanel::ShowTip() {
    std::optional<std::string> tip = GameRoot::Instance ? GameRoot::Instance->GetTips() : std::nullopt;
    if (!tip || !tipUI || !tipTxt) co_return;
    tipTxt->text = *tip;
    tipUI->SetActive(true);
    co_await tipLock_.HoldFor(kTipShown);
    tipUI->SetActive(false);
}
