// One row of a winners list: a real payout record, its label masked as the
// marquee masks it, its amount with the host's unit and a badge above 50, and
// the record's own date. A row fills itself when first shown, with the record
// of its place among the rows of its list (the first row the file's first
// record); a row without a record hides, so the list shows no one made up.
#pragma once

#include <optional>
#include <string>

#include "bonus/PayoutRecords.h"
#include "engine/scene/Component.h"

class UserItem : public engine::Component {
public:
    // The badge shows for an amount above 50.00.
    static constexpr int kBestAbove = 5000;

    // The row's parts: `nameTxt`, `timeTxt`, `moneyTxt` and the badge `best`.
    static constexpr const char* kName = "Name";
    static constexpr const char* kTime = "Time";
    static constexpr const char* kMoney = "Money";
    static constexpr const char* kBest = "Best";

    // Fills the row with the record of its place, or hides it when there is none.
    void ChangeContent();
    // The amount shown, in units; 0 before the row is filled.
    float userMoney = 0.0f;

protected:
    void OnEnable() override;

private:
    void Show(const PayoutRecord& record);
    // The row's place among the rows of its list.
    std::size_t Place() const;

    bool filled_ = false;
};
