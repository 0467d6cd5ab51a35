// The board's prop stock: the counts on the four buttons, grants and uses.
#include "board/StarGameMainView.h"

#include "board/PropCooldown.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/GameEvents.h"

namespace {
// The board's dark outline, which a bare count needs over the white of the video marker.
constexpr engine::Color kBareCountOutline{0x1c, 0x15, 0x40, 0xff};
constexpr float kBareCountOutlineWidth = 3.0f;

// The count's background alone: the count, its child, stays on the button.
void ShowCountBackground(engine::Node* badge, engine::Text* count, bool shown) {
    if (auto* background = badge ? badge->GetComponent<engine::Image>() : nullptr) background->SetEnabled(shown);
    if (!count) return;
    count->outlineColor = shown ? engine::Color::Clear() : kBareCountOutline;
    count->outlineWidth = shown ? 0.0f : kBareCountOutlineWidth;
}
}  // namespace

// Fills propButtons, indexed by the prop's enum value. The other methods read their nodes from
// there, so this has to run before any of them shows something.
void StarGameMainView::FindPropButtons() {
    for (PropType type : kAllProps) {
        const std::string& path = setup_.propButtons[static_cast<std::size_t>(type)];
        PropButton& parts = propButtons[static_cast<std::size_t>(type)];
        parts.button = FindPart(path);
        if (!parts.button) {
            engine::Log::Error("board screen layout lacks the prop button '" + path + "'");
            continue;
        }
        // The type is captured by value, so each button keeps its own prop after the loop has
        // moved on.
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

// Handles only the empty props, swapping the badge for the video marker. Going back the other way
// is the work of ShowPropGrant.
void StarGameMainView::CheckDaoJuCount() {
    for (PropType type : kAllProps) {
        if (PropStock(type) != 0) continue;
        const PropButton& parts = propButtons[static_cast<std::size_t>(type)];
        SetShown(parts.video, true);
        SetShown(parts.badge, false);
    }
}

// Storing and showing are separate steps, so a grant can be saved at once and appear on the button
// later.
void StarGameMainView::AddPropNum(PropType type) {
    StorePropGrant(type);
    ShowPropGrant(type);
}

void StarGameMainView::StorePropGrant(PropType type) {
    // Refilled: its countdown has no more to do.
    if (PropCooldown* cooldown = PropCooldown::Of(type); cooldown && cooldown->isStartTime) cooldown->CloseDJS();
    int& stock = PropStock(type);
    // A stock already at T::maxProps stays there. The value is written out either way.
    if (stock < T::maxProps) ++stock;
    Svc().Prefs().SetInt(InfoOf(type).stockKey, stock);
}

// Reverses the empty look left by SpendProp or CheckDaoJuCount: marker off, badge on, background
// and plain outline back. The count is refreshed even when the stock is 0.
void StarGameMainView::ShowPropGrant(PropType type) {
    if (PropStock(type) > 0) {
        const PropButton& parts = propButtons[static_cast<std::size_t>(type)];
        SetShown(parts.video, false);
        SetShown(parts.badge, true);
        ShowCountBackground(parts.badge, parts.count, true);
    }
    ShowPropCount(type);
}

// Expects at least one in stock, which PropInStock tests when the button is pressed. PropStock
// returns a reference, so the decrement changes the stored count itself.
void StarGameMainView::SpendProp(PropType type) {
    int& stock = PropStock(type);
    --stock;
    if (stock <= 0) {
        // The 0 stays over the video marker until the next board entry's refresh.
        const PropButton& parts = propButtons[static_cast<std::size_t>(type)];
        SetShown(parts.video, true);
        ShowCountBackground(parts.badge, parts.count, false);
    }
    ShowPropCount(type);
    // For the hammer and the bomb this write comes after BeginMoveWrites was given the same key,
    // so the spent use and the removal it paid for belong together.
    Svc().Prefs().SetInt(InfoOf(type).stockKey, stock);
    GameEvents::Emit({GameEventKind::PropUsed});
}
