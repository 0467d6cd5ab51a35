/*
 * Keeps, stores and draws the value of two prize bars. The base class works in whole steps, and
 * the subclasses convert those steps to the stored float and to text. Awake restores the value,
 * Take changes and stores it without touching the display, and Show later redraws it from value_.
 * A full bar's button leads on to the payout or to the onFull callback.
 */
#include "bonus/PrizeBars.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GiveHBPanel.h"
#include "views/GameService.h"

namespace {
constexpr float kPlusGrowSeconds = 1.0f;
constexpr double kPlusShownSeconds = 2.0;
}  // namespace

// The node's name is part of the key, so renaming the node loses the stored value, and two bars
// need different names.
std::string PrizeBar::Key(const char* suffix) const { return GetNode().Name() + suffix; }

void PrizeBar::Awake() {
    // A bar never passes its goal: a value outside 0 to the goal is damage, logged and read as 0.
    const float stored = engine::ReadFloatInRange(GetServices().Prefs(), Key(valueKey_), 0.0f, 0.0f, StoredOf(goal_));
    value_ = std::clamp(ValueOf(stored), 0, goal_);
    Show(0);
}

// The answer is what was really added after the cap: a cash bar at 995 that draws the prize of 10
// goes to 1000 and answers 5.
int PrizeBar::Take(int k) {
    const int before = value_;
    const int after = PrizeDraw::Added(before, goal_, bar_, k);
    if (after != before) Store(after);
    return after - before;
}

void PrizeBar::Store(int value) {
    value_ = value;
    engine::PrefStore& prefs = GetServices().Prefs();
    // The batch groups the value and its fill so that the two are written together.
    engine::PrefStore::Batch batch(prefs);
    prefs.SetFloat(Key(valueKey_), StoredOf(value_));
    prefs.SetFloat(Key(PrefKey::Img_Progress), static_cast<float>(value_) / static_cast<float>(goal_));
}

void PrizeBar::Show(int added) {
    // The fill and the text count to the same goal.
    if (engine::Node* fill = GetNode().Find("Fill")) {
        if (auto* image = fill->GetComponent<engine::Image>()) {
            // Both sides are cast because an integer division would give 0 until the bar is full.
            image->fillAmount = static_cast<float>(value_) / static_cast<float>(goal_);
        }
    }
    if (engine::Node* text = GetNode().Find("Text")) {
        if (auto* label = text->GetComponent<engine::Text>()) label->text = ValueText();
    }
    if (added > 0) StartCoroutine(PlusEffect(added));
}

engine::Task PrizeBar::PlusEffect(int added) {
    engine::Node* plus = GetNode().Find("Plus");
    if (!plus) co_return;
    if (engine::Node* amount = plus->Find("Amount")) {
        if (auto* label = amount->GetComponent<engine::Text>()) label->text = PlusText(added);
    }
    plus->SetActive(true);
    // The scale goes to 0 before the tween so that the amount grows from nothing. It is full size
    // after 1 s and hidden at 2 s.
    plus->scale = {0.0f, 0.0f};
    engine::DoScale(*plus, 1.0f, kPlusGrowSeconds);
    co_await engine::WaitSeconds(kPlusShownSeconds);
    plus->SetActive(false);
}

float Prize_HbProgress::StoredOf(int value) const {
    return static_cast<float>(value) / static_cast<float>(PrizeDraw::kCashStepsPerYuan);
}

// Rounds because a stored tenth may lie just under its value: 0.7f times 10 is about 6.9999999,
// which a plain cast would turn into 6. A value that is not finite has no meaningful rounding and
// reads as 0.
int Prize_HbProgress::ValueOf(float stored) const {
    if (!std::isfinite(stored)) return 0;
    return static_cast<int>(std::lround(static_cast<double>(stored) * PrizeDraw::kCashStepsPerYuan));
}

// 3 steps give "+0.3", and 100 steps give "+10" with no decimal.
std::string Prize_HbProgress::PlusText(int added) const {
    const int whole = added / PrizeDraw::kCashStepsPerYuan;
    const int tenth = added % PrizeDraw::kCashStepsPerYuan;
    return "+" + std::to_string(whole) + (tenth ? "." + std::to_string(tenth) : "");
}

void Prize_HbProgress::OnTiXianClick() {
    if (!Full()) {
        GameService::ShowTip("未达到提现要求");
        return;
    }
    // The bar's amount is envelope money: paid into the balance with the bar emptied, in one batch.
    constexpr int kHundredths = PrizeDraw::kCashGoal * (100 / PrizeDraw::kCashStepsPerYuan);
    // The bar is emptied in this callback, not at the click. The node's reference is checked
    // first, since `this` must not be used once the node is gone.
    GiveHBPanel::Open(kHundredths, [self = GetNode().Ref(), this] {
        if (!self.Get()) return;
        Store(0);
        Show(0);
    });
}

int Prize_PhoneProgress::ValueOf(float stored) const {
    return std::isfinite(stored) ? static_cast<int>(std::lround(stored)) : 0;
}

void Prize_PhoneProgress::OnAddressClick() {
    if (!Full()) {
        GameService::ShowTip("请先集齐手机碎片");
        return;
    }
    // Calling an empty std::function would throw, so an unset onFull does nothing.
    if (onFull) onFull();
}
