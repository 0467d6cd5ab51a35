#include "screens/GiveHBPanel.h"

#include <utility>

#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "views/GameService.h"

GiveHBPanel* GiveHBPanel::Open(std::function<void()> paid) {
    if (auto* shown = Shown<GiveHBPanel>(kName)) {
        shown->PayShown();
        shown->paid_ = std::move(paid);
        shown->NewEnvelope();
        return shown;
    }
    T::isDJSHB = true;
    auto* dialog = ShowFromBoard<GiveHBPanel>(kIndex);
    if (dialog) dialog->paid_ = std::move(paid);
    return dialog;
}

void GiveHBPanel::Awake() {
    GameService* game = GameService::Current();
    if (T::pfhbshow == 0 && game && game->TakeFirstEnvelopeGuide()) {
        T::pfhbshow = 1;
        GetServices().Prefs().SetInt(PrefKey::Pfhbshow, 1);
    }
    Bind(kCloseBtnPath, &GiveHBPanel::Claim);
    Bind(kDoubleBtnPath, &GiveHBPanel::Claim);
}

void GiveHBPanel::OnOpened() {
    NewEnvelope();
    StartCountdown();
}

void GiveHBPanel::NewEnvelope() {
    DrawRange();
    claimDue_ = true;
    ShowTexts();
}

void GiveHBPanel::PayShown() {
    if (!claimDue_) return;
    claimDue_ = false;
    engine::PrefStore::Batch batch(GetServices().Prefs());
    Pay(range);
    doubleHb = range;
    if (auto paid = std::exchange(paid_, {})) paid();
}

void GiveHBPanel::Claim() {
    PayShown();
    if (IsOpen()) ClosePanel();
}
