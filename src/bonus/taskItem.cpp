/*
 * Draws one task row from the values its caller passes and answers its button. RefreshItemValue
 * keeps those values, so the click handler and the payment callback can work later without asking
 * for the progress again. Whether the reward was taken is not kept in the row: each refresh and
 * click reads it from the preferences through DailyTaskList.
 */
#include "bonus/taskItem.h"

#include "bonus/ClaimButton.h"
#include "bonus/DailyTaskList.h"
#include "bonus/ProgressFill.h"
#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GiveHBPanel.h"
#include "views/GameService.h"

void taskItem::Awake() {
    if (engine::Node* button = GetNode().Find("Btn")) {
        if (auto* press = button->GetComponent<engine::Button>()) press->onClick = [this] { OnClickBtnEvent(); };
    }
}

void taskItem::SetShown(const char* path, bool shown) {
    if (engine::Node* node = GetNode().Find(path)) node->SetActive(shown);
}

void taskItem::SetText(const char* path, const std::string& text) {
    if (engine::Node* node = GetNode().Find(path)) {
        if (auto* label = node->GetComponent<engine::Text>()) label->text = text;
    }
}

void taskItem::RefreshItemValue(const std::string& str, int nowI, int target, int ID) {
    // In the refresh after a payment, str refers to str_ itself; std::string allows that
    // self-assignment.
    str_ = str;
    nowI_ = nowI;
    target_ = target;
    ItemID = ID;
    const engine::StringTable& strings = GetServices().Strings();
    SetText("TaskStr", engine::WithValues(strings.Get(str), {std::to_string(target)}));
    if (engine::Node* bar = GetNode().Find("TaskFill/Fill")) {
        if (auto* fill = bar->GetComponent<engine::Image>()) fill->fillAmount = ProgressFill(nowI, target);
    }
    SetText("FillNum", engine::WithValues("{0}/{1}", {std::to_string(nowI), std::to_string(target)}));
    const bool claimed = DailyTaskList::Claimed(GetServices().Prefs(), ID);
    SetShown("Btn", !claimed);
    SetShown("FinishTask", claimed);
    // At 3 of 5 the label is "dailyTask.going", at 5 of 5 "dailyTask.claim"; progress beyond the
    // target counts as complete too.
    SetText("Btn/Label", strings.Get(target <= nowI ? "dailyTask.claim" : "dailyTask.going"));
    ShowClaimReady(GetNode().Find("Btn"), target <= nowI);
}

void taskItem::OnClickBtnEvent() {
    engine::PrefStore& prefs = GetServices().Prefs();
    if (DailyTaskList::Claimed(prefs, ItemID)) return;
    if (nowI_ < target_) {
        GameService::ShowTip(GetServices().Strings().Get("dailyTask.notDone"));
        return;
    }
    // The id is captured by value, so the claim can be recorded even when the row no longer
    // exists.
    GiveHBPanel::Open([&prefs, id = ItemID, self = std::weak_ptr<taskItem*>(self_)] {
        DailyTaskList::MarkClaimed(prefs, id);
        // Runs after MarkClaimed because the refresh reads the claimed state back to swap Btn for
        // FinishTask.
        if (auto row = self.lock()) (*row)->RefreshItemValue((*row)->str_, (*row)->nowI_, (*row)->target_, id);
    });
}
