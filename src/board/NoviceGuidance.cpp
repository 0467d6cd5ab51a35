#include "board/NoviceGuidance.h"

#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"

void NoviceGuidance::Awake() { GetServices().Prefs().SetString("IsNoviceGuidance", "true"); }

void NoviceGuidance::Start() {
    for (std::size_t i = 0; i < kTipKeys.size(); ++i) {
        if (auto* tip = Part<engine::Text>(i == 0 ? "Tip1" : "Tip2")) tip->text = GetServices().Strings().Get(kTipKeys[i]);
    }
    engine::PrefStore& prefs = GetServices().Prefs();
    prefs.SetString(prefs.GetString("haveOpen") != "true" ? "haveOpen" : "IsNoviceGuidance", "true");
    // Already "true" since Awake: the guided first game does not run.
    isNoviceGuidance = prefs.GetString("IsNoviceGuidance", "false") == "false";
}

void NoviceGuidance::MaskSwitch(bool isopen) {
    if (engine::Node* mask = Part("Mask")) mask->SetActive(isopen);
}

void NoviceGuidance::FinishNoviceGuidance() {
    GetServices().Prefs().SetString("IsNoviceGuidance", "true");
    if (engine::Node* noClick = Part("NoClick")) noClick->SetActive(false);
}
