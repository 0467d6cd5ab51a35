/*
 * Fills and switches the two record lists of one dialog: withdrawals parsed from the host's JSON
 * text, and coin entries read from the cash screen's coinList. Both fills set the tab look, show
 * one list and hide the other, clear the old rows, then walk the data from its last entry
 * backwards, adding a row for each usable record until kRowsShown are placed. Withdrawal data is
 * not kept here, so that tab asks TiXianPanel for it, while the coin tab rebuilds from the shared
 * list on each press.
 */
#include "screens/WithdrawalRecordPanel.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "host/CallbackText.h"
#include "host/HostJson.h"
#include "screens/CashTexts.h"
#include "screens/TiXianPanel.h"

namespace {

constexpr engine::Color kOther{154, 164, 216, 255};
// Colours the amount of a row whose state is not kPaid; a paid row keeps the template's colour.
constexpr engine::Color kNotPaid = engine::Color::Black();
constexpr const char* kChosenTab = "Image/ui/button";
constexpr const char* kOtherTab = "Image/ui/pill";

// A missing node or label is passed over without a log, unlike with Part. Rows are made anew for
// each fill, so nothing is cached either.
void SetRowText(engine::Node& row, const char* path, const std::string& text) {
    engine::Node* node = row.Find(path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->text = text;
}

}  // namespace

void WithdrawalRecordPanel::Awake() {
    Bind("Panel/Close", &WithdrawalRecordPanel::Close);
    Bind("Panel/Tabs/MoneyTab", &WithdrawalRecordPanel::MoneyTabClick);
    Bind("Panel/Tabs/CoinTab", &WithdrawalRecordPanel::OnRecordBtnClick);
}

// The press only reaches the cash screen; the list changes when ShowRecords is called with data.
// While no TiXianPanel is made, nothing is switched.
void WithdrawalRecordPanel::MoneyTabClick() {
    if (TiXianPanel* screen = TiXianPanel::Made()) screen->RecordVoid();
}

void WithdrawalRecordPanel::ChangeTabText(bool first) {
    struct Tab {
        const char* path;
        bool chosen;
    };
    // Exactly one of the two entries is chosen whatever `first` is, so one pass sets both looks
    // and moves the underline once.
    for (const Tab& tab : {Tab{"Panel/Tabs/MoneyTab", first}, Tab{"Panel/Tabs/CoinTab", !first}}) {
        engine::Node* node = Part(tab.path);
        if (!node) continue;
        if (auto* picture = node->GetComponent<engine::Image>()) picture->SetSprite(tab.chosen ? kChosenTab : kOtherTab);
        engine::Node* label = node->Find("Label");
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) {
            text->color = tab.chosen ? engine::Color::White() : kOther;
        }
        if (engine::Node* underline = Part("Panel/Tabs/Underline"); underline && tab.chosen) {
            // Only x follows the chosen tab; the underline keeps its own height.
            underline->SetAnchoredPosition({node->AnchoredPosition().x, underline->AnchoredPosition().y});
        }
    }
}

void WithdrawalRecordPanel::ShowPanels(bool money) {
    if (engine::Node* panel = Part("Panel/MoneyRecords")) panel->SetActive(money);
    if (engine::Node* panel = Part("Panel/CoinRecords")) panel->SetActive(!money);
}

// Called with false as well as true, so a tip left by an earlier empty fill goes away once rows
// are there.
void WithdrawalRecordPanel::ShowEmpty(const char* panel, bool empty) {
    if (engine::Node* tip = Part(std::string(panel) + "/Empty")) tip->SetActive(empty);
}

void WithdrawalRecordPanel::ClearRows(const char* rows) {
    engine::Node* list = Part(rows);
    if (!list) return;
    // Counting upwards relies on Destroy leaving the child in the list for now; if it were removed
    // at once, every second row would be skipped. Hiding the row first keeps it from showing among
    // the new ones.
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        engine::Node& row = *list->Child(i);
        row.SetActive(false);
        GetScene().Destroy(row);
    }
}

engine::Node* WithdrawalRecordPanel::AddRow(const char* rows, int place) {
    engine::Node* list = Part(rows);
    const char* layout = AndroidCallBack::language == Language::Arabic ? kMirroredRowTemplate : kRowTemplate;
    engine::Node* row = list ? GetServices().Layouts().Instantiate(layout, *list) : nullptr;
    // The half puts the row's position in the middle of its slot: place 0 lies at -65, place 1 at
    // -195, and place 5, the last, at -715.
    if (row) row->SetAnchoredPosition({0.0f, -kRowHeight * (static_cast<float>(place) + 0.5f)});
    return row;
}

void WithdrawalRecordPanel::ShowRecords(const std::string& recordData) {
    ChangeTabText(true);
    ShowPanels(true);
    ClearRows(kMoneyRows);
    // A text this short holds no record.
    if (recordData.size() <= 5) {
        ShowEmpty("Panel/MoneyRecords", true);
        return;
    }
    const std::optional<nlohmann::json> data = HostJson::Parse(recordData, "withdrawal records");
    // Unreadable text and a missing TxRecord list both leave this null and end in the same warning
    // and Empty tip.
    const nlohmann::json* records = data ? JsonFields(*data, "withdrawal records").List("TxRecord") : nullptr;
    if (!records) {
        engine::Log::Warning("withdrawal records: the host's record data is not readable: '" +
                             ShortenedForLog(recordData) + "'");
        ShowEmpty("Panel/MoneyRecords", true);
        return;
    }
    const engine::StringTable& strings = GetServices().Strings();
    int place = 0;
    // The test comes before the decrement, so an empty list never enters the loop. With 8 good
    // records i runs from 7 down to 2. A skipped record takes no place, so an older one moves up
    // into it.
    for (std::size_t i = records->size(); i-- > 0 && place < kRowsShown;) {
        const JsonFields record((*records)[i], "withdrawal record " + std::to_string(i));
        if (!record.IsRecord()) continue;
        // A record without an amount the host stated is not shown: it would show an amount that is not true.
        const std::optional<Money> money = record.Hundredths("Money");
        if (!money) continue;
        // A state that is not a text is no payment.
        const std::string state = record.Text("TaskState").value_or("");
        engine::Node* row = AddRow(kMoneyRows, place++);
        if (!row) return;
        const std::string amount = CashTexts::Money(strings, money->Hundredths());
        SetRowText(*row, "Cash", engine::WithValues(strings.Get("records.cash"), {amount}));
        SetRowText(*row, "Time", record.Text("Time").value_or(""));
        const bool paid = state == kPaid;
        // An unpaid record still names its amount in the Cash line, but here it adds zero, and the
        // Failure line shows the host's state text unchanged.
        SetRowText(*row, "Amount", "+" + (paid ? amount : CashTexts::Money(strings, 0)));
        SetRowText(*row, "Failure", paid ? std::string() : state);
        if (engine::Node* label = row->Find("Amount"); label && !paid) {
            if (auto* text = label->GetComponent<engine::Text>()) text->color = kNotPaid;
        }
    }
    ShowEmpty("Panel/MoneyRecords", place == 0);
}

void WithdrawalRecordPanel::OnRecordBtnClick() {
    ShowPanels(false);
    ChangeTabText(false);
    ClearRows(kCoinRows);
    const nlohmann::json none = nlohmann::json::array();
    const TiXianPanel* screen = TiXianPanel::Made();
    // Without a cash screen the empty array stands in, so no row is placed and the Empty tip is
    // shown.
    const nlohmann::json& coins = screen ? screen->coinList : none;
    const engine::StringTable& strings = GetServices().Strings();
    int place = 0;
    for (std::size_t i = coins.size(); i-- > 0 && place < kRowsShown;) {
        const JsonFields record(coins[i], "coin record " + std::to_string(i));
        if (!record.IsRecord()) continue;
        const std::optional<Money> total = record.WholeUnits("totalReward");
        if (!total) continue;
        engine::Node* row = AddRow(kCoinRows, place++);
        if (!row) return;
        SetRowText(*row, "Cash", engine::WithValues(strings.Get("records.coins"), {std::to_string(total->WholeUnits())}));
        // The row template is shared with the withdrawals. A coin record fills only the Cash line,
        // so the other labels are blanked to hide the template's own text.
        SetRowText(*row, "Time", "");
        SetRowText(*row, "Amount", "");
        SetRowText(*row, "Failure", "");
    }
    ShowEmpty("Panel/CoinRecords", place == 0);
}
