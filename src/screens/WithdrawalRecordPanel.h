// The record panel of the cash screen: two tabs, the withdrawals the host
// lists (record data, newest first) and the coin records it sent.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "views/Dialog.h"

class WithdrawalRecordPanel : public Dialog {
public:
    static constexpr const char* kName = "WithdrawalRecordPanel";
    static constexpr const char* kRowTemplate = "Prefab/TxRecordRow";
    static constexpr const char* kMirroredRowTemplate = "Prefab/TxRecordRow_Arab";
    static constexpr const char* kMoneyRows = "Panel/MoneyRecords/Rows";
    static constexpr const char* kCoinRows = "Panel/CoinRecords/Rows";
    static constexpr int kRowsShown = 6;
    static constexpr float kRowHeight = 130.0f;
    static constexpr const char* kPaid = "已经支付";

    WithdrawalRecordPanel() : Dialog("Panel") {}

    // The withdrawal records tab with the host's record data.
    void ShowRecords(const std::string& recordData);
    // The coin records tab.
    void OnRecordBtnClick();
    // The tabs' look: the withdrawal tab chosen (true) or the coin tab.
    void ChangeTabText(bool first);

protected:
    void Awake() override;

private:
    void Close() { ClosePanel(); }
    void MoneyTabClick();
    void ShowPanels(bool money);
    void ClearRows(const char* rows);
    engine::Node* AddRow(const char* rows, int place);
    void ShowEmpty(const char* panel, bool empty);
};
