/*
 * Fills the tip texts, switches the mask and press blocker, and records guidance progress in the
 * preferences. Awake must write its flag before Start reads it back, as that order settles
 * isNoviceGuidance as false.
 */
#include "board/NoviceGuidance.h"

#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/PrefKeys.h"

void NoviceGuidance::Awake() { GetServices().Prefs().SetString(PrefKey::IsNoviceGuidance, "true"); }

void NoviceGuidance::Start() {
    for (std::size_t i = 0; i < kTipKeys.size(); ++i) {
        if (auto* tip = Part<engine::Text>(i == 0 ? "Tip1" : "Tip2")) tip->text = GetServices().Strings().Get(kTipKeys[i]);
    }
    engine::PrefStore& prefs = GetServices().Prefs();
    const bool opened = prefs.GetString(PrefKey::haveOpen) == "true";
    // The first start finds haveOpen unset and marks it; later starts write IsNoviceGuidance again
    // instead.
    prefs.SetString(opened ? PrefKey::IsNoviceGuidance : PrefKey::haveOpen, "true");
    // Already "true" since Awake: the guided first game does not run.
    isNoviceGuidance = prefs.GetString(PrefKey::IsNoviceGuidance, "false") == "false";
}

void NoviceGuidance::MaskSwitch(bool isopen) {
    if (engine::Node* mask = Part("Mask")) mask->SetActive(isopen);
}

void NoviceGuidance::FinishNoviceGuidance() {
    GetServices().Prefs().SetString(PrefKey::IsNoviceGuidance, "true");
    if (engine::Node* noClick = Part("NoClick")) noClick->SetActive(false);
}
