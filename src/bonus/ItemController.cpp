/*
 * Draws one payoff row from its rules and passes its claim press to the panel above it. Refresh
 * reads progress and state from the store each time and keeps no copy, so the row follows whatever
 * the panel has just changed there.
 */
#include "bonus/ItemController.h"

#include <algorithm>
#include <string>

#include "bonus/ItemManger.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/T.h"

void ItemController::Awake() {
    engine::Node* claim = GetNode().Find("Claim");
    auto* button = claim ? claim->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick = [this] {
        T::ButtonSound(GetServices().Sound());
        // The row decides nothing itself: NextTarget checks the state again before it asks for a
        // video.
        if (auto* manager = GetNode().GetComponentInParent<ItemManger>()) manager->NextTarget(*this);
    };
}

PayoffRow ItemController::Row() const { return PayoffRow(GetNode().Name(), event_, targets_); }

void ItemController::Refresh() {
    engine::PrefStore& prefs = GetServices().Prefs();
    const PayoffRow row = Row();
    const int target = row.Target(prefs);
    if (engine::Node* node = GetNode().Find("Text")) {
        if (auto* text = node->GetComponent<engine::Text>()) {
            // One run of colour: a split one would let the Arabic shaper reorder "3/50" into "/503".
            const std::string progress = "<color=#07C060>" + std::to_string(std::min(row.Progress(prefs), target)) +
                                         "/" + std::to_string(target) + "</color>";
            text->text = engine::WithValues(GetServices().Strings().Get(textKey_), {progress});
        }
    }
    const PayoffRow::State state = row.StateIn(prefs);
    // The order must match the values of PayoffRow::State, since the state's number picks the part
    // to show.
    const char* parts[] = {"Progress", "Claim", "Done"};
    for (int i = 0; i < 3; ++i) {
        engine::Node* part = GetNode().Find(parts[i]);
        const bool shown = i == static_cast<int>(state);
        // The panel refreshes its rows every frame, so a part is switched only when its state
        // changes.
        if (part && part->ActiveSelf() != shown) part->SetActive(shown);
    }
}
