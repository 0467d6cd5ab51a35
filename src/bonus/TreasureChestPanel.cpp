/*
 * Runs two chests. The normal one spends opportunityCount, which the server date restores:
 * OnOpened asks for the date, and TakeServerDate keeps, loads or resets the count when it arrives.
 * The senior one starts with ShowVideo; a watched video sets coinCount, and OpenSeniorView then
 * splits it over the cards and counts up the total once the opening animation ends. coinCount must
 * therefore be set before the senior view opens.
 */
#include "bonus/TreasureChestPanel.h"

#include <cmath>

#include "board/GetPropsPanel.h"
#include "bonus/ChestSplit.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/PrefKeys.h"
#include "host/WithdrawalRequests.h"
#include "screens/RewardTexts.h"
#include "views/GameService.h"
#include "views/Tools.h"

namespace {

constexpr const char* kOpportunityCount = "OpportunityCount";
constexpr const char* kCards = "SeniorView/View/Cards";
constexpr const char* kAllCoin = "SeniorView/View/AllCoin";

}  // namespace

void TreasureChestPanel::Awake() {
    Bind("Main/Normal", &TreasureChestPanel::OpenNormalView);
    Bind("Main/Senior", &TreasureChestPanel::ShowVideo);
    Bind("Main/Close", &TreasureChestPanel::Close);
    Bind("Main/WithDraw", &TreasureChestPanel::Withdraw);
    Bind("SeniorView/View/Close", &TreasureChestPanel::CloseSeniorView);
    video_.Listen([this](VideoOutcome outcome) {
        // Only a watched video opens the senior view. The credited amount is rounded to whole
        // coins first, because both the card split and the count-up read coinCount.
        if (outcome == VideoOutcome::Watched) {
            // The host's coin result came before its "suss": the chest shows what it credited.
            coinCount = static_cast<int>(std::lround(AndroidCallBack::coinCount));
            AndroidCallBack::routes.ShowCoinReward();
            OpenSeniorView();
        } else if (outcome == VideoOutcome::Failed) {
            GameService::ShowTip("奖励领取失败");
        }
        // No video: the receiver's flow has said so.
    });
}

void TreasureChestPanel::OnOpened() {
    // The button is also shaded from the current count right away, since the date may arrive
    // later; TakeServerDate shades it again.
    LoadAPITime();
    ShowBalance();
    ShowGrey();
}

// The node's name is part of the key, so the date is kept per panel node, while the count key is
// the same for all.
std::string TreasureChestPanel::DateKey() const { return std::string(PrefKey::ServerTime) + GetNode().Name(); }

// ---- the openings of a server day

void TreasureChestPanel::LoadAPITime() {
    serverDay_.Ask(*this, [this](const std::string& date) { TakeServerDate(date); });
}

// Compares the server's date with the stored one: with two openings left, the same date keeps two
// and a different date gives kDailyOpenings, five. Any difference counts as a new day, as the
// dates are compared as text and not by order.
void TreasureChestPanel::TakeServerDate(const std::string& date) {
    engine::PrefStore& prefs = GetServices().Prefs();
    const std::string stored = prefs.GetString(DateKey());
    if (stored.empty()) {
        // A first day: the panel's count stands, and so does its line.
        prefs.SetString(DateKey(), date);
    } else if (stored == date) {
        // The current count is the fallback, because the first day stores only the date and the
        // count key is first written by an opening or a new day.
        opportunityCount = prefs.GetInt(kOpportunityCount, opportunityCount);
        ShowOpportunity();
    } else {
        opportunityCount = kDailyOpenings;
        ShowOpportunity();
        // The count and its date belong together: a new date stored without the new count would
        // load yesterday's remainder as today's.
        engine::PrefStore::Batch batch(prefs);
        prefs.SetInt(kOpportunityCount, opportunityCount);
        prefs.SetString(DateKey(), date);
    }
    // Both ways: a new day's openings light the button again.
    ShowGrey();
}

void TreasureChestPanel::ShowOpportunity() {
    if (auto* line = Part<engine::Text>("Main/Opportunity")) {
        line->text = engine::WithValues(GetServices().Strings().Get("chest.left"), {std::to_string(opportunityCount)});
    }
}

void TreasureChestPanel::ShowGrey() { SetShownPart("Main/Normal/Grey", opportunityCount <= 0); }

void TreasureChestPanel::ShowBalance() {
    // The reward dialog's balance line: the same cash value and the host's symbol.
    if (auto* line = Part<engine::Text>("Main/Money")) {
        line->text = RewardTexts::BalanceLine(GetServices().Strings(), AndroidCallBack::MoneyType(),
                                              AmountText(AdUtility::GetCoinATranCash()));
    }
}

void TreasureChestPanel::OpenNormalView() {
    // The press is refused here; the grey cover only shows that nothing is left.
    if (opportunityCount <= 0) return;
    auto* props = Part<GetPropsPanel>("GetPropsPanel");
    // Checked before the count goes down, so a missing props panel costs no opening.
    if (!props) return;
    props->GiveProps(GetServices().Rng().Range(0, 4));
    --opportunityCount;
    ShowGrey();
    ShowOpportunity();
    // Stored at each opening, so reopening the panel on the same day does not bring spent openings
    // back.
    GetServices().Prefs().SetInt(kOpportunityCount, opportunityCount);
}

// ---- the senior chest

void TreasureChestPanel::ShowVideo() {
    // One video at a time: a second request would restart the flow's timeout.
    if (video_.Awaiting()) return;
    // Both statics are set before the request, so they are in place when the host's result
    // arrives.
    AndroidCallBack::modularType = 1;
    // The reward dialog shows this video's credit alone.
    AndroidCallBack::isDouble = false;
    video_.Request();
}

void TreasureChestPanel::OpenSeniorView() {
    SetShownPart("SeniorView", true);
    // The total stays hidden while the view opens; ShowAllCoinEvent shows it when the animation is
    // done.
    SetShownPart(kAllCoin, false);
    GiveSeniorReward();
    if (engine::Node* view = Part("SeniorView/View")) {
        // The node can be gone before the animation ends, so the callback tests its reference
        // before touching this panel.
        Tools::OpenPanelAnimator(*view, [self = GetNode().Ref(), this] {
            if (self.Get()) ShowAllCoinEvent();
        });
    }
}

void TreasureChestPanel::GiveSeniorReward() {
    engine::Node* row = Part(kCards);
    const std::size_t count = row ? row->ChildCount() : 0;
    // The split is made for as many cards as the row has, and the loop reads one amount per child,
    // so the two counts must match. Without a row the count is 0 and no text is written.
    cards_ = SplitChestTotal(coinCount, count, GetServices().Rng());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* text = row->Child(i)->GetComponentInChildren<engine::Text>()) text->text = std::to_string(cards_[i]);
    }
}

void TreasureChestPanel::ShowAllCoinEvent() {
    SetShownPart(kAllCoin, true);
    auto* total = Part<engine::Text>(kAllCoin);
    if (!total) return;
    // A count-up still running from an earlier opening would write to the same text as the new
    // one.
    countUp_.Kill();
    auto show = [total](float value) { total->text = "+ " + std::to_string(std::lround(value)); };
    // Written at once so the line does not show the previous total until the first tween step. For
    // 120 coins the linear run then reads "+ 60" halfway through kCountUpSeconds.
    show(0.0f);
    countUp_ = engine::DoValue(GetNode(), 0.0f, static_cast<float>(coinCount), kCountUpSeconds, show)
                   .SetEase(engine::Ease::Linear);
}

void TreasureChestPanel::CloseSeniorView() {
    // The video's credit may have changed the balance on the main view, so its line is read again
    // before that view is uncovered.
    ShowBalance();
    SetShownPart("SeniorView", false);
}

void TreasureChestPanel::Withdraw() {
    GameService::OpenDialog(WithdrawalRequests::kCashScreen);
    // The panel is only switched off here, not closed through ClosePanel.
    GetNode().SetActive(false);
}
