#include "board/NoviceGuidance.h"

#include "engine/Services.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"

NoviceGuidance::Setup NoviceGuidance::Setup::FromLayout(const nlohmann::json& f) {
    using engine::LayoutField::String;
    Setup s;
    s.mask = String(f, "mask", s.mask);
    s.noClick = String(f, "noClick", s.noClick);
    s.tipTxts = {String(f, "tipTxt1", s.tipTxts[0]), String(f, "tipTxt2", s.tipTxts[1])};
    return s;
}

NoviceGuidance::~NoviceGuidance() {
    if (Instance == this) Instance = nullptr;
}

void NoviceGuidance::Awake() {
    GetServices().Prefs().SetString("IsNoviceGuidance", "true");
    Instance = this;
    engine::Node& self = GetNode();
    mask = self.Find(setup_.mask);
    noClick = self.Find(setup_.noClick);
    for (std::size_t i = 0; i < tipTxts.size(); ++i) {
        engine::Node* node = self.Find(setup_.tipTxts[i]);
        tipTxts[i] = node ? node->GetComponent<engine::Text>() : nullptr;
    }
}

void NoviceGuidance::Start() {
    for (std::size_t i = 0; i < tipTxts.size(); ++i) {
        if (tipTxts[i]) tipTxts[i]->text = GetServices().Strings().Get(kTipKeys[i]);
    }
    engine::PrefStore& prefs = GetServices().Prefs();
    prefs.SetString(prefs.GetString("haveOpen") != "true" ? "haveOpen" : "IsNoviceGuidance", "true");
    // Already "true" since Awake: the guided first game does not run.
    isNoviceGuidance = prefs.GetString("IsNoviceGuidance", "false") == "false";
}

void NoviceGuidance::MaskSwitch(bool isopen) {
    if (mask) mask->SetActive(isopen);
}

void NoviceGuidance::FinishNoviceGuidance() {
    GetServices().Prefs().SetString("IsNoviceGuidance", "true");
    if (noClick) noClick->SetActive(false);
}
