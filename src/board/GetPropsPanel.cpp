/*
 * Offers one prop and grants it when the button is pressed. GiveProps sets propsType and opens the
 * panel; Take empties it again before adding the prop to the board.
 */
#include "board/GetPropsPanel.h"

#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GetPropsPanel::Awake() { Bind("Panel/btn_props", &GetPropsPanel::Take); }

void GetPropsPanel::GiveProps(int type) {
    // Checked before anything changes, since the number indexes the prop list, pictures and names
    // alike. A bad number neither opens the panel nor replaces the prop on offer.
    if (type < 0 || static_cast<std::size_t>(type) >= kAllProps.size()) {
        engine::Log::Error("the prop panel has no prop " + std::to_string(type));
        return;
    }
    propsType = kAllProps[static_cast<std::size_t>(type)];
    if (auto* img = Part<engine::Image>("Panel/img_props")) img->SetSprite(allProps[static_cast<std::size_t>(type)]);
    if (auto* txt = Part<engine::Text>("Panel/txt_props")) txt->text = GetServices().Strings().Get(allTxts[static_cast<std::size_t>(type)]);
    OpenPanel();
}

void GetPropsPanel::Take() {
    GetNode().SetActive(false);
    // Taken once: a panel shown without a prop grants nothing.
    std::optional<PropType> type = std::exchange(propsType, std::nullopt);
    if (!type) {
        engine::Log::Warning("the prop panel was taken without a prop on it");
        return;
    }
    if (StarGameMainView::Instance) StarGameMainView::Instance->AddPropNum(*type);
}
