/*
 * Runs the daily check and the video claim for the sign-in cards. A check asks for the server day,
 * passes the answer through the board's date test and opens the panel on the card the board
 * offers. That card's index and multiplied coins stay in signItem and adValue until the claim
 * button requests a video, whose outcome decides whether the board records the claim. Card states
 * live in the board, so Refresh must follow a change to them.
 */
#include "bonus/SignInPanel.h"

#include <string>

#include "bonus/ServerDay.h"
#include "bonus/SignItem.h"
#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/PrefKeys.h"
#include "views/GameService.h"

namespace {
constexpr const char* kCards = "MainUI/Cards";
constexpr const char* kClaim = "MainUI/Video";
constexpr const char* kLater = "MainUI/Later";
constexpr const char* kClose = "MainUI/Close";
// The pop's two steps of 0.2 s.
constexpr double kPopSeconds = 0.4;
}  // namespace

SignInPanel::~SignInPanel() {
    // A panel constructed later may have taken over Instance; its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void SignInPanel::Awake() {
    Bind(kClaim, &SignInPanel::ClaimClick);
    Bind(kLater, &SignInPanel::LaterClick);
    Bind(kClose, &SignInPanel::CloseClick);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
    Refresh();
}

void SignInPanel::OnOpened() {
    SetShownPart(kClose, false);
    StartCoroutine(ShowCloseLater());
}

engine::Task SignInPanel::ShowCloseLater() {
    // 0.4 s of pop plus 3.0 s of delay: the close button appears 3.4 s after the wait starts.
    co_await engine::WaitSeconds(kPopSeconds + kCloseDelay);
    SetShownPart(kClose, true);
}

SignInBoard& SignInPanel::Board() {
    // The node's name becomes part of the storage keys and the card count is fixed here, so
    // renaming the node loses sight of the stored states.
    if (!board_) board_.emplace(GetServices().Prefs(), GetNode().Name(), Items().size());
    return *board_;
}

std::vector<SignItem*> SignInPanel::Items() const {
    std::vector<SignItem*> items;
    const engine::Node* cards = GetNode().Find(kCards);
    if (!cards) return items;
    for (std::size_t i = 0; i < cards->ChildCount(); ++i) {
        // Children without a SignItem are skipped, so a card's index counts items, not child
        // nodes, and must match the board's index.
        if (auto* item = cards->Child(i)->GetComponent<SignItem>()) items.push_back(item);
    }
    return items;
}

void SignInPanel::onSplashClose() {
    // One check at a time: a second start while one waits would ask twice for the same day.
    if (checking_) return;
    checking_ = true;
    RequestServerDay();
}

void SignInPanel::IsOneSign() {
    engine::PrefStore& prefs = GetServices().Prefs();
    if (prefs.GetString(PrefKey::OneSign) != "1") return;
    // Cleared before the check starts, so one "1" starts one check.
    prefs.SetString(PrefKey::OneSign, "0");
    GetNode().SetActive(true);
    onSplashClose();
}

void SignInPanel::RequestServerDay() {
    // The board stays as it is until the day is known.
    ServerDay::Request(*this, "sign-in board", [this](const std::string& date) {
        // Cleared only when an answer arrives; until then onSplashClose returns without asking.
        checking_ = false;
        dayKnown_ = true;
        ShowSingPanel(Board().TakeServerDate(date));
    });
}

bool SignInPanel::CanOffer() {
    return dayKnown_ && GetServices().Prefs().GetString(PrefKey::IsNoviceGuidance, "false") == "true" &&
           Board().HasClaimable();
}

void SignInPanel::ShowSingPanel(bool isTrue) {
    if (GetServices().Prefs().GetString(PrefKey::IsNoviceGuidance, "false") != "true") return;
    std::optional<std::size_t> card = Board().Offer(isTrue);
    // Offer may have advanced a card or reset the whole cycle, so the cards are redrawn before the
    // panel opens.
    Refresh();
    if (card) {
        Offer(*card);
    } else {
        GetNode().SetActive(false);
    }
}

void SignInPanel::Offer(std::size_t card) {
    const std::vector<SignItem*> items = Items();
    if (card >= items.size()) return;
    signItem = card;
    value = items[card]->goldValue;
    // With goldValue 200 and count 3, adValue is 600; the label and the host both get this amount.
    adValue = value * count;
    // Only the video claim pays: "Later" shows no amount.
    if (auto* label = Part<engine::Text>(std::string(kClaim) + "/Label")) {
        label->text = engine::WithValues(GetServices().Strings().Get("signIn.claim"), {std::to_string(adValue)});
    }
    OpenPanel();
}

void SignInPanel::Refresh() {
    const std::vector<SignItem*> items = Items();
    const std::vector<SignInBoard::Card>& cards = Board().Cards();
    for (std::size_t i = 0; i < items.size() && i < cards.size(); ++i) items[i]->SetItemState(cards[i].state);
}

void SignInPanel::GetRewardsBtnClick(bool isAd) {
    if (!isAd) {
        Board().Save();
        AdUtility::DestroyCardAd();
        GetNode().SetActive(false);
        return;
    }
    // signItem is empty before the first offer and after a claim, so a click then does nothing.
    if (!signItem || video_.Awaiting()) return;  // one video at a time
    // The reward dialog that follows is this claim's, whatever asked for the last one.
    AndroidCallBack::modularType = kRewardKind;
    // Without ads the host pays nothing: the card stays claimable.
    if (!AdUtility::IsAd()) {
        GameService::ShowTip("广告拉取失败");
        return;
    }
    // Set before the request, so the host already holds the amount when the video ends.
    AdUtility::SetRewardCoins(adValue);
    if (!video_.Request()) {
        AdUtility::SetRewardCoins(0);  // the next video of another panel pays its own
        GameService::ShowTip("广告拉取失败");
    }
}

void SignInPanel::VideoDone(VideoOutcome outcome) {
    if (outcome == VideoOutcome::Failed) return;  // the card stays on offer
    if (outcome == VideoOutcome::Watched && signItem) {
        // The claim is stored before the reward dialog is shown.
        Board().Claim(*signItem);
        Refresh();
        // Forgetting the card keeps a repeated outcome or click from claiming it twice.
        signItem.reset();
        AndroidCallBack::routes.ShowCoinReward();
    } else {
        AdUtility::SetRewardCoins(0);
        AdUtility::DestroyCardAd();
    }
    GetNode().SetActive(false);
}

void SignInPanel::CloseSignPanel(bool isOpen) {
    if (isOpen) {
        OpenPanel();
        return;
    }
    AdUtility::DestroyCardAd();
    ClosePanel();
}
