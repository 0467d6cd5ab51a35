/*
 * Lets the player pick a tier, agree to the terms and send one withdrawal at a time from the
 * envelope balance. Whether a request is waiting is not stored here: Pending asks
 * WithdrawalRequests each time, which is how a request from before a restart is noticed.
 * ShowWithdrawButton derives the button from that answer and agreed_, so it has to run after every
 * change to either. Tiers are whole units in kTiers, while requests and balances are in
 * hundredths.
 */
#include "screens/WithdrawalPanel.h"

#include <cstdint>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "host/AdUtility.h"
#include "host/EnvelopeBalance.h"
#include "screens/PendingLine.h"
#include "views/GameService.h"

namespace {

constexpr const char* kWithdrawPath = "Panel/WithdrawBtn";
constexpr const char* kAgreePath = "Panel/Agree";

}  // namespace

void WithdrawalPanel::Awake() {
    for (int i = 0; i < static_cast<int>(kTiers.size()); ++i) {
        engine::Toggle* tier = Tier(i);
        // A tier missing from the scene is skipped, and the others still work. Nodes count from 1,
        // so index 0 is "Tier1".
        if (!tier) continue;
        if (auto* label = Part<engine::Text>("Panel/Tiers/Tier" + std::to_string(i + 1) + "/Label")) {
            label->text = engine::WithValues(GetServices().Strings().Get("envelope.yuan"), {std::to_string(kTiers[i])});
        }
        tier->onValueChanged = [this](bool on) {
            if (on) ClickSound();  // once a choice, not again for the tier it replaces
        };
    }
    if (auto* agree = Part<engine::Toggle>(kAgreePath)) {
        // The toggle's initial state counts as the player's answer until it is changed;
        // onValueChanged reports only later changes.
        agreed_ = agree->IsOn();
        agree->onValueChanged = [this](bool on) {
            ClickSound();
            SetAgreement(on);
        };
    }
    Bind(kWithdrawPath, &WithdrawalPanel::Withdraw);
    Bind("Panel/CloseBtn", &WithdrawalPanel::CloseClick);
    if (WithdrawalRequests* requests = WithdrawalRequests::Instance) {
        // Both callbacks capture this, so the destructor must stop listening before the panel
        // goes. The second one merely redraws, since the book's state has changed without an
        // answer.
        requests->Listen(kName, this, [this](const WithdrawalRequests::Settled& settled) { onTXCallBack(settled); },
                         [this](const WithdrawalRequests::Request&) { ShowWithdrawButton(); });
    }
    ShowWithdrawButton();
}

WithdrawalPanel::~WithdrawalPanel() {
    if (WithdrawalRequests* requests = WithdrawalRequests::Instance) requests->StopListening(kName, this);
}

std::optional<int> WithdrawalPanel::Pending() const {
    // Empty both when nothing waits and when there is no request book; Withdraw tells the two
    // apart itself.
    const WithdrawalRequests* requests = WithdrawalRequests::Instance;
    const WithdrawalRequests::Request* waiting = requests ? requests->Waiting(kName) : nullptr;
    return waiting ? std::optional<int>(waiting->money) : std::nullopt;
}

void WithdrawalPanel::OnOpened() {
    ShowBalance();
    ShowWithdrawButton();  // a request stored before a restart waits too
}

engine::Toggle* WithdrawalPanel::Tier(int index) {
    return Part<engine::Toggle>("Panel/Tiers/Tier" + std::to_string(index + 1));
}

int WithdrawalPanel::SelectedTier() {
    for (int i = 0; i < static_cast<int>(kTiers.size()); ++i) {
        if (engine::Toggle* tier = Tier(i); tier && tier->IsOn()) return i;
    }
    // With no toggle on, the first tier is used, so Withdraw always has a valid index.
    return 0;
}

void WithdrawalPanel::SelectTier(int index) {
    if (engine::Toggle* tier = Tier(index)) tier->SetIsOn(true);
}

void WithdrawalPanel::SetAgreement(bool on) {
    agreed_ = on;
    ShowWithdrawButton();
}

void WithdrawalPanel::CloseClick() { ClosePanel(); }

void WithdrawalPanel::Withdraw() {
    WithdrawalRequests* requests = WithdrawalRequests::Instance;
    // Repeats the button's own condition, so a call that doesn't come through the button can't
    // send a second request either.
    if (!agreed_ || Pending()) return;
    const int tier = kTiers[SelectedTier()] * 100;
    // What an unanswered request may still take off the balance is not there to ask for again.
    const std::int64_t overdue = requests ? requests->OverdueMoney(kName) : 0;
    // With a balance of 1000 and 300 overdue, 700 can be asked for: a tier of 700 passes, one of
    // 800 gets the tip. Both sides are in hundredths, hence the times 100 above.
    if (EnvelopeBalance::Hundredths() - overdue < tier) {
        ShowFloatingTip(GetServices().Strings().Get("yuanWithdrawal.insufficient"), kLabelFloat);
        return;
    }
    if (!requests) {
        engine::Log::Error("yuan withdrawal: no request book in this scene; nothing is sent");
        return;
    }
    requests->Send(kName, tier);
    // Shuts the button at once, without waiting for the host's answer.
    ShowWithdrawButton();
}

void WithdrawalPanel::onTXCallBack(const WithdrawalRequests::Settled& settled) {
    // No money is moved here; the button, the balance and the tip just show what the request book
    // and EnvelopeBalance hold by now.
    ShowWithdrawButton();
    ShowBalance();
    const engine::StringTable& strings = GetServices().Strings();
    // A paid request fills in its own amount and the remaining balance; a failed one quotes the
    // host's answer, with "-" standing in for an empty one.
    const std::string tip =
        settled.paid ? engine::WithValues(strings.Get("yuanWithdrawal.done"),
                                          {HundredthsText(settled.request.money),
                                           HundredthsText(EnvelopeBalance::Hundredths())})
                     : engine::WithValues(strings.Get("yuanWithdrawal.failed"),
                                          {settled.answer.empty() ? "-" : settled.answer});
    GameService::ShowTip(tip);
}

void WithdrawalPanel::ShowBalance() {
    if (auto* balance = Part<engine::Text>("Panel/Balance")) {
        balance->text = engine::WithValues(GetServices().Strings().Get("yuanWithdrawal.balance"),
                                           {HundredthsText(EnvelopeBalance::Hundredths())});
    }
}

void WithdrawalPanel::ShowWithdrawButton() {
    // While the host has the request the button is shut, and the line says why.
    const bool pending = Pending().has_value();
    ShowPendingLine(Part("Panel/Pending"), GetServices().Strings(), WithdrawalRequests::Instance, kName);
    const bool usable = agreed_ && !pending;
    // Picture and interactable follow the same flag, so the button never looks open while it
    // ignores presses.
    if (auto* image = Part<engine::Image>(kWithdrawPath)) image->SetSprite(usable ? kTrueSprite : kFalseSprite);
    if (auto* button = Part<engine::Button>(kWithdrawPath)) button->interactable = usable;
}
