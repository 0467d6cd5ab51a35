/*
 * Shows one envelope at a time and pays it when it is claimed. An owed envelope travels through
 * the static next_ into shownOwed_, because the dialog may not exist yet when the caller asks for
 * it.
 */
#include "screens/GiveHBPanel.h"

#include "engine/Services.h"
#include <utility>

#include "engine/core/Log.h"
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

GiveHBPanel* GiveHBPanel::Open(int hundredths, std::function<void()> paid) {
    return Give(Owed{hundredths, std::move(paid)});
}

GiveHBPanel* GiveHBPanel::Open(std::function<void()> paid) { return Give(Owed{std::nullopt, std::move(paid)}); }

GiveHBPanel* GiveHBPanel::Give(Owed owed) {
    if (auto* shown = Shown<GiveHBPanel>(kName); shown && shown->claimDue_ && shown->shownOwed_) {
        engine::Log::Warning("plain envelope: an owed envelope is shown unpaid; another is not given");
        return nullptr;
    }
    next_ = std::move(owed);
    GiveHBPanel* dialog = Open();
    // Without a board nothing was shown, and nothing is owed through this dialog.
    next_.reset();
    return dialog;
}

void GiveHBPanel::Awake() {
    GameService* game = GameService::Current();
    // The guide is taken last in this test, so it is used up only when the flag is still 0 and a
    // game is running.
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
    shownOwed_ = std::exchange(next_, std::nullopt);
    if (shownOwed_ && shownOwed_->hundredths) {
        // An owed 250 is shown and paid as exactly 250 hundredths, with no draw.
        range = *shownOwed_->hundredths;
    } else {
        DrawRange();
    }
    claimDue_ = true;
    ShowTexts();
}

void GiveHBPanel::PayShown() {
    if (!claimDue_) return;
    // Cleared before paying, so a claim made from inside `paid` returns without paying again.
    claimDue_ = false;
    {
        engine::PrefStore::Batch batch(GetServices().Prefs());
        Pay(range);
        if (shownOwed_ && shownOwed_->paid) shownOwed_->paid();
    }
    shownOwed_.reset();
    doubleHb = range;
}

void GiveHBPanel::Claim() {
    PayShown();
    // The `paid` callback runs first and may already have closed the dialog.
    if (IsOpen()) ClosePanel();
}
