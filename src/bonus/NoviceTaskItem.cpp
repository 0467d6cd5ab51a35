/*
 * Draws one task row and carries out its claim. The panel pushes a day's values in through
 * GiveItemValue, which keeps the day, id, fill and open flag; the button's press later decides
 * from these and from the stored claim mark. GoFinishEvent stores the claim, redraws the button
 * and then tells the panel through onClaimed.
 */
#include "bonus/NoviceTaskItem.h"

#include <cmath>

#include "bonus/NewAddHbData.h"
#include "bonus/NoviceBenefitsEnter.h"
#include "bonus/NoviceBenefitsRules.h"
#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/T.h"
#include "host/AdUtility.h"

namespace {
constexpr const char* kGoFinish = "GoFinish";
constexpr const char* kFinish = "Finish";

void Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// The small addition before floor makes up for binary fractions: 0.29 times 100 comes out just
// below 29 and would show as 0.28.
std::string Progress(double progress, int id) {
    // Task 0 counts envelope money: its progress is an amount.
    if (id == 0) return HundredthsText(static_cast<int>(std::floor(progress * 100.0 + 1e-6)));
    return std::to_string(static_cast<long long>(progress));
}
}  // namespace

// Day and id are joined without a separator, which stays unambiguous while both have one digit:
// day 1, row 2 is "TaskItem12". Changing the form would lose the claims already stored.
std::string NoviceTaskItem::ClaimKey(int day, int id) { return "TaskItem" + std::to_string(day) + std::to_string(id); }

void NoviceTaskItem::Awake() {
    if (engine::Node* node = GetNode().Find(kGoFinish)) {
        if (auto* button = node->GetComponent<engine::Button>()) button->onClick = [this] { GoFinishEvent(); };
    }
}

void NoviceTaskItem::SetText(const char* path, const std::string& text) {
    engine::Node* node = GetNode().Find(path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->text = text;
}

// Day, id, open flag and fill must be set before the closing RefreshFinishType, which picks the
// button's state from them. The same row serves all day tabs, so each call replaces everything it
// shows.
void NoviceTaskItem::GiveItemValue(int day, int id, const std::string& str, double progress, int target, bool open) {
    const engine::StringTable& strings = GetServices().Strings();
    day_ = day;
    Item_id = id;
    open_ = open;
    SetText("TaskStr", str);
    fill_ = NoviceBenefitsRules::Fill(progress, target);
    if (engine::Node* node = GetNode().Find("FillBg/Fill")) {
        if (auto* image = node->GetComponent<engine::Image>()) image->fillAmount = fill_;
    }
    SetText("FillNumber", engine::WithValues("({0}/{1})", {Progress(progress, id), std::to_string(target)}));
    const int claim = NoviceBenefitsRules::ClaimHundredths(day);
    SetText("AddsMoney", "+" + engine::WithValues(strings.Get("envelope.yuan"), {HundredthsText(claim)}));
    RefreshFinishType();
}

bool NoviceTaskItem::CheckItemType(int day, int id) const {
    return GetServices().Prefs().GetInt(ClaimKey(day, id)) == 1;
}

void NoviceTaskItem::RefreshFinishType() {
    const bool claimed = CheckItemType(day_, Item_id);
    engine::Node* go = GetNode().Find(kGoFinish);
    Show(GetNode().Find(kFinish), claimed);
    // A closed programme has nothing more to claim.
    Show(go, !claimed && open_);
    // The label is set even while the button is hidden; a row not yet full reads "go".
    if (engine::Node* label = go ? go->Find("Label") : nullptr) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->text = GetServices().Strings().Get(fill_ < 1.0f ? "novice.go" : "novice.claim");
        }
    }
}

void NoviceTaskItem::GoFinishEvent() {
    // Tests the stored mark again, so a second press can't pay twice, and an unfinished or closed
    // row leaves before the sound.
    if (fill_ < 1.0f || !open_ || CheckItemType(day_, Item_id)) return;
    engine::PrefStore& prefs = GetServices().Prefs();
    T::ButtonSound(GetServices().Sound());
    const int claim = NoviceBenefitsRules::ClaimHundredths(day_);
    {
        // The mark, the bar and the money in one commit: a kill keeps the claim whole or not at all.
        engine::PrefStore::Batch batch(prefs);
        prefs.SetInt(ClaimKey(day_, Item_id), 1);
        // The bar's total is kept in whole units, so 230 hundredths are added as 2.3, while
        // CreditClaim takes the hundredths.
        NewAddHbData(prefs).AddNewPlayerHb(static_cast<float>(claim / 100.0));
        NoviceBenefitsEnter::CreditClaim(prefs, claim);
    }
    // Runs after the batch's scope has ended and reads the new mark back from the preferences.
    RefreshFinishType();
    if (onClaimed) onClaimed();
}
