// The phone-prize draw's two bars: a value in whole steps kept under the bar's
// object name, a fill and a "/100" text that count to the same goal, and the
// plus amount that shows what a prize added. A prize is stored when it is
// drawn (Take) and shown when the light stops (Show), so a kill during the
// light keeps it. The cash bar, once full, pays its amount as envelope money
// through the plain envelope dialog and starts again; the phone bar, once full,
// leads to the claim of the phone (its panel's).
#pragma once

#include <functional>
#include <string>

#include "bonus/PrizeDraw.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "host/PrefKeys.h"

class PrizeBar : public engine::Component {
public:
    int Value() const { return value_; }
    bool Full() const { return value_ >= goal_; }
    // Stores prize `k` when it is this bar's; answers the steps it added.
    int Take(int k);
    // Shows the value, and the plus amount of `added` steps when it is above 0.
    void Show(int added);

protected:
    PrizeBar(PrizeDraw::Bar bar, int goal, const char* valueKey) : bar_(bar), goal_(goal), valueKey_(valueKey) {}
    void Awake() override;
    // Stores `value` and its fill (in the caller's batch, if any).
    void Store(int value);
    virtual float StoredOf(int value) const = 0;
    virtual int ValueOf(float stored) const = 0;
    virtual std::string ValueText() const = 0;
    virtual std::string PlusText(int added) const = 0;

private:
    std::string Key(const char* suffix) const;
    engine::Task PlusEffect(int added);

    PrizeDraw::Bar bar_;
    int goal_;
    const char* valueKey_;
    int value_ = 0;
};

// The cash bar, in tenths of a yuan: "12.3/100".
class Prize_HbProgress : public PrizeBar {
public:
    Prize_HbProgress() : PrizeBar(PrizeDraw::Bar::Cash, PrizeDraw::kCashGoal, PrefKey::Money) {}
    static std::string IsFlosts(const std::string& money) { return PrizeDraw::IsFlosts(money); }
    // The bar's button: a full bar pays its amount through the plain envelope dialog; else a tip says it is not full.
    void OnTiXianClick();

protected:
    float StoredOf(int value) const override;
    int ValueOf(float stored) const override;
    std::string ValueText() const override { return PrizeDraw::CashText(Value()); }
    std::string PlusText(int added) const override;
};

// The phone bar, in pieces: "40/100".
class Prize_PhoneProgress : public PrizeBar {
public:
    Prize_PhoneProgress() : PrizeBar(PrizeDraw::Bar::Phone, PrizeDraw::kPhoneGoal, PrefKey::phone) {}
    // What the button does once the bar is full (the panel's claim).
    std::function<void()> onFull;
    // The bar's button: a full bar claims the phone; else a tip says to collect the pieces.
    void OnAddressClick();

protected:
    float StoredOf(int value) const override { return static_cast<float>(value); }
    int ValueOf(float stored) const override;
    std::string ValueText() const override { return std::to_string(Value()) + "/100"; }
    std::string PlusText(int added) const override { return "X" + std::to_string(added); }
};
