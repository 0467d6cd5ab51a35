/*
 * Explains one prop and, on confirmation, passes it to the board. DaoJuTip stores the explanation
 * number and fills the panel; BtnOnClick later turns that number back into a prop type, so the
 * number must stay unchanged while the panel is open. Both buttons end in Close, which removes the
 * card ad that DaoJuTip showed.
 */
#include "board/DaoJuTipView.h"

#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"

namespace {
// The board action of each explanation number (1 hammer, 2 bomb, 3 shuffle, 4 colour change).
std::optional<PropType> PropOfExplanation(int id) {
    for (PropType type : kAllProps) {
        if (InfoOf(type).explanationId == id) return type;
    }
    return std::nullopt;
}
}  // namespace

DaoJuTipView::Setup DaoJuTipView::Setup::FromLayout(const nlohmann::json& fields) {
    using engine::LayoutField::Strings;
    return Setup{Strings(fields, "titleSp"), Strings(fields, "instructions"), Strings(fields, "djImg")};
}

void DaoJuTipView::Awake() {
    Bind("Panel/Btn", &DaoJuTipView::BtnOnClick);
    Bind("Panel/Close", &DaoJuTipView::Close);
}

void DaoJuTipView::DaoJuTip(int index) {
    AdUtility::ShowCardAd(2);
    daojuID = index;
    // An unknown number leaves the old texts in place. It is already stored, so confirming finds
    // no prop and just closes.
    if (!PropOfExplanation(index)) {
        engine::Log::Warning("no prop explanation " + std::to_string(index));
        return;
    }
    // Explanation numbers start at 1 and the lists at 0: the bomb, number 2, reads entry 1. A list
    // too short for the entry leaves its part unchanged.
    const auto entry = static_cast<std::size_t>(index - 1);
    const engine::StringTable& strings = GetServices().Strings();
    auto show = [&](const char* path, const std::vector<std::string>& keys) {
        auto* text = Part<engine::Text>(path);
        if (text && entry < keys.size()) text->text = strings.Get(keys[entry]);
    };
    show("Panel/Title", setup_.titleSp);
    show("Panel/Instructions", setup_.instructions);
    if (auto* img = Part<engine::Image>("Panel/Img"); img && entry < setup_.djImg.size()) img->SetSprite(setup_.djImg[entry]);
}

void DaoJuTipView::BtnOnClick() {
    // The first-use mark is set: the board's action now uses the prop.
    if (auto type = PropOfExplanation(daojuID); type && StarGameMainView::Instance) {
        StarGameMainView::Instance->PropAction(*type);
    }
    Close();
}

void DaoJuTipView::Close() {
    AdUtility::DestroyCardAd();
    ClosePanel();
}
