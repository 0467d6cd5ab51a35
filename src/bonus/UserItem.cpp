/*
 * Fills one winners row from the payout file. The first enable runs ChangeContent, which reads the
 * records, finds the row's place among its siblings, and either hides the row or passes its record
 * to Show. Each row reads the file for itself, so the rows share no state and need no set order.
 */
#include "bonus/UserItem.h"

#include <vector>

#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"

namespace {

// "0.30": whole hundredths with two decimals.
std::string TwoDecimals(int hundredths) {
    // A single digit is padded: 1205 gives "12" and "5", shown as "12.05".
    const std::string cents = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (cents.size() < 2 ? "0" + cents : cents);
}

}  // namespace

void UserItem::OnEnable() {
    if (!filled_) ChangeContent();
}

std::size_t UserItem::Place() const {
    const engine::Node* list = GetNode().Parent();
    if (!list) return 0;
    std::size_t place = 0;
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        const engine::Node* row = list->Child(i);
        if (row == &GetNode()) return place;
        // Only siblings that carry a UserItem count, so a heading as first child still leaves the
        // next row at place 0.
        if (row->GetComponent<UserItem>()) ++place;
    }
    return place;
}

void UserItem::ChangeContent() {
    // Set before the lookup, so a row that finds no record is not tried again at its next enable.
    filled_ = true;
    const std::vector<PayoutRecord> records = PayoutRecords::Read(PayoutRecords::File(GetServices().Assets().Root()));
    const std::size_t place = Place();
    if (place >= records.size()) {
        GetNode().SetActive(false);  // no record for this row: no one is shown
        return;
    }
    Show(records[place]);
}

void UserItem::Show(const PayoutRecord& record) {
    const auto text = [this](const char* path, const std::string& value) {
        if (auto* shown = engine::ComponentFromOrLog<engine::Text>(GetNode(), path, "a winners row")) shown->text = value;
    };
    // The float is for readers of userMoney; the text below is built from the whole hundredths and
    // so has no rounding.
    userMoney = static_cast<float>(record.hundredths) / 100.0f;
    text(kName, PayoutRecords::Masked(record.label));
    text(kMoney, AndroidCallBack::MoneyType() + TwoDecimals(record.hundredths));
    text(kTime, record.date);
    if (engine::Node* best = engine::FindFromOrLog(GetNode(), kBest, "a winners row")) {
        // The comparison is strict: 5000 hundredths shows no badge, 5001 does.
        best->SetActive(record.hundredths > kBestAbove);
    }
}
