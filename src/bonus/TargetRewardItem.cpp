/*
 * Draws one milestone row and passes its button press to the TargetReward panel above it. The row
 * keeps no state of its own: Show receives the state and the level count and sets every part from
 * them, so it can be called again after any change. Parts the layout lacks are skipped.
 */
#include "bonus/TargetRewardItem.h"

#include <algorithm>
#include <string>

#include "bonus/ClaimButton.h"
#include "bonus/ProgressFill.h"
#include "bonus/TargetMilestones.h"
#include "bonus/TargetReward.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TargetRewardItem::Awake() {
    if (engine::Node* button = GetNode().Find("ReceiveBtn")) {
        if (auto* press = button->GetComponent<engine::Button>()) {
            press->onClick = [this] {
                // The panel is looked up at the press, so Awake does not depend on the parent
                // being ready; the handler passes this row, whose targetCount identifies the
                // milestone.
                if (auto* list = GetNode().GetComponentInParent<TargetReward>()) list->Receive(*this);
            };
        }
    }
}

void TargetRewardItem::SetShown(const char* path, bool shown) {
    if (engine::Node* node = GetNode().Find(path)) node->SetActive(shown);
}

void TargetRewardItem::Show(int state, int levelsDone) {
    // Capped at the target so the bar and the count stop at full: 30 levels done on the 25 row
    // shows 25/25.
    const int done = std::min(levelsDone, targetCount);
    if (engine::Node* bar = GetNode().Find("Bar/Fill")) {
        if (auto* fill = bar->GetComponent<engine::Image>()) fill->fillAmount = ProgressFill(done, targetCount);
    }
    const engine::StringTable& strings = GetServices().Strings();
    if (engine::Node* line = GetNode().Find("Text")) {
        if (auto* text = line->GetComponent<engine::Text>()) {
            // One run for the count, so a right-to-left line keeps "7/25" in its order.
            text->text = strings.Get("target.levels") + " <color=#7be35a>" + std::to_string(done) + "/" +
                         std::to_string(targetCount) + "</color>";
        }
    }
    // The state parts are set on every call, both on and off, so a row that moves from claimable
    // to claimed leaves no old mark behind.
    SetShown("RedImg", state == TargetMilestones::Claimable);
    SetShown("OkImg", state == TargetMilestones::Claimed);
    SetShown("HaveRe", state == TargetMilestones::Claimed);
    SetShown("ReceiveBtn", state != TargetMilestones::Claimed);
    ShowClaimReady(GetNode().Find("ReceiveBtn"), state == TargetMilestones::Claimable);
    if (engine::Node* label = GetNode().Find("ReceiveBtn/Label")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            // A claimed row gets the locked words too, but its button was hidden above, so they do
            // not show.
            text->text = strings.Get(state == TargetMilestones::Claimable ? "target.claim" : "target.locked");
        }
    }
}
