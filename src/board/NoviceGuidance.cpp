#include "board/NoviceGuidance.h"

#include "engine/Services.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"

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

std::array<std::string, 2> NoviceGuidance::TipTexts(const std::string& language) {
    if (language == "Indonesian") {
        return {"Klik pada warna yang sama\nmelenyapkan hewan", "terus musnahkan hewan\nmenyelesaikan permainan"};
    }
    if (language == "Japanese") return {"同じ色をクリックする\nと動物が消えます", "動物を破壊し続ける\nゲームを終了する"};
    if (language == "Korean") return {"같은 색상을 클릭하면\n동물이 제거됩니다.", "동물을 계속 파괴하여\n게임을 끝내십시오."};
    if (language == "Hindi") {
        return {"एक ही रंग पर क्लिक करने\nसे जानवर खत्म हो जाता है", "जानवरों को नष्ट करते\nरहो खेल खत्म करो"};
    }
    if (language == "Arab") return {"اضغط على نفس اللونالقضاء على الحيوانات", "أكمل اللعبة تواصل القضاء على الحيوانات"};
    return {"Click on the same color\neliminates the animal", "keep destroying animals\nfinish the game"};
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
    auto tips = TipTexts(AndroidCallBack::language);
    for (std::size_t i = 0; i < tipTxts.size(); ++i) {
        if (tipTxts[i]) tipTxts[i]->text = tips[i];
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
