#include "screens/GiveHBPanel.h"

#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "views/GameService.h"

GiveHBPanel* GiveHBPanel::Open() {
    if (auto* shown = Shown<GiveHBPanel>(kName)) {
        shown->PayShown();
        shown->NewEnvelope();
        return shown;
    }
    T::isDJSHB = true;
    return ShowFromBoard<GiveHBPanel>(kIndex);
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
    Pay(range);
    doubleHb = range;
}

void GiveHBPanel::Claim() {
    PayShown();
    if (IsOpen()) ClosePanel();
}
