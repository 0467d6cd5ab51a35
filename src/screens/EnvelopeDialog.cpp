/*
 * Supplies the steps of an envelope for derived dialogs to put in order: DrawRange sets range, Pay
 * changes the balance, and ShowTexts prints range and what is left to the withdrawal line.
 * ShowTexts reads the balance afresh, so it has to follow a payment to show its effect.
 */
#include "screens/EnvelopeDialog.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/scene/Countdown.h"
#include "engine/scene/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/text/StringTable.h"
#include "host/AdUtility.h"
#include "host/EnvelopeBalance.h"
#include "views/GameService.h"

engine::Node* EnvelopeDialog::LoadFromBoard(int index) {
    if (!GameService::Current()) {
        engine::Log::Error("an envelope without the board: nothing is shown or paid");
        return nullptr;
    }
    return GameService::OpenDialog(index);
}

std::string EnvelopeDialog::Words(const char* key, int hundredths) const {
    return engine::WithValues(GetServices().Strings().Get(key), {HundredthsText(hundredths)});
}

void EnvelopeDialog::DrawRange() { range = EnvelopeBalance::DrawEnvelope(EnvelopeBalance::Hundredths(), GetServices().Rng()); }

void EnvelopeDialog::Pay(int amount) {
    // The old balance must be read before the credit. The new one is read back rather than
    // computed as startValue plus amount, so it is what the balance really holds.
    startValue = EnvelopeBalance::Hundredths();
    GameService::CreditEnvelope(GetServices().Prefs(), amount);
    endValue = EnvelopeBalance::Hundredths();
}

void EnvelopeDialog::ShowTexts() {
    if (auto* amount = Part<engine::Text>(kAmountPath)) amount->text = Words("envelope.yuan", range);
    if (auto* distance = Part<engine::Text>(kDistancePath)) {
        distance->text = Words("envelope.toWithdraw", EnvelopeBalance::ToWithdrawalLine(EnvelopeBalance::Hundredths()));
    }
}

void EnvelopeDialog::StartCountdown() { StartCoroutine(Countdown()); }

engine::Task EnvelopeDialog::Countdown() {
    engine::Node* close = Part(kCloseBtnPath);
    engine::Node* countdown = Part(kCountdownPath);
    auto* count = Part<engine::Text>(std::string(kCountdownPath) + "/Count");
    auto* fade = close ? close->GetComponent<engine::CanvasGroup>() : nullptr;
    if (close) close->SetActive(false);
    // Made transparent while hidden, so that the button does not appear at full strength when it
    // is activated below, ahead of its one-second fade.
    if (fade) fade->alpha = 0.0f;
    if (countdown) countdown->SetActive(true);
    co_await engine::CountDown(3, [count](int second) {
        if (count) count->text = std::to_string(second);
    });
    if (countdown) countdown->SetActive(false);
    if (close) close->SetActive(true);
    if (fade) engine::DoFade(*fade, 1.0f, 1.0).SetEase(engine::Ease::Linear);
}
