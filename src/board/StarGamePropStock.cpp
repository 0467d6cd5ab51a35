// The board's prop stock: the counts on the four buttons, grants and uses.
#include "board/StarGameMainView.h"

#include "board/PropCooldown.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void StarGameMainView::FindPropButtons() {
    for (PropType type : kAllProps) {
        const std::string& path = setup_.propButtons[static_cast<std::size_t>(type)];
        PropButton& parts = propButtons[static_cast<std::size_t>(type)];
        parts.button = FindPart(path);
        if (!parts.button) {
            engine::Log::Error("board screen layout lacks the prop button '" + path + "'");
            continue;
        }
        if (auto* press = parts.button->GetComponent<engine::Button>()) press->onClick = [this, type] { PropAction(type); };
        parts.video = parts.button->Find("Video");
        parts.badge = parts.button->Find("Badge");
        engine::Node* count = parts.button->Find("Badge/Count");
        parts.count = count ? count->GetComponent<engine::Text>() : nullptr;
        if (!parts.video || !parts.badge || !parts.count) {
            engine::Log::Error("prop button '" + path + "' lacks its Video, Badge or Badge/Count");
        }
    }
}

engine::Node* StarGameMainView::PropButtonNode(PropType type) const {
    return propButtons[static_cast<std::size_t>(type)].button;
}

void StarGameMainView::ShowPropCount(PropType type) {
    SetText(propButtons[static_cast<std::size_t>(type)].count, std::to_string(PropStock(type)));
}

void StarGameMainView::ShowPropCounts() {
    for (PropType type : kAllProps) ShowPropCount(type);
}

void StarGameMainView::CheckDaoJuCount() {
    for (PropType type : kAllProps) {
        if (PropStock(type) != 0) continue;
        const PropButton& parts = propButtons[static_cast<std::size_t>(type)];
        SetShown(parts.video, true);
        SetShown(parts.badge, false);
    }
}

void StarGameMainView::AddPropNum(PropType type) {
    // Refilled: its countdown has no more to do.
    if (PropCooldown* cooldown = PropCooldown::Of(type); cooldown && cooldown->isStartTime) cooldown->CloseDJS();
    int& stock = PropStock(type);
    if (stock < T::maxProps) ++stock;
    const PropButton& parts = propButtons[static_cast<std::size_t>(type)];
    if (stock > 0) {
        SetShown(parts.video, false);
        SetShown(parts.badge, true);
    }
    ShowPropCount(type);
    Svc().Prefs().SetInt(InfoOf(type).stockKey, stock);
}

void StarGameMainView::SpendProp(PropType type) {
    int& stock = PropStock(type);
    --stock;
    if (stock <= 0) {
        const PropButton& parts = propButtons[static_cast<std::size_t>(type)];
        SetShown(parts.video, true);
        SetShown(parts.badge, false);
    }
    ShowPropCount(type);
    Svc().Prefs().SetInt(InfoOf(type).stockKey, stock);
}
