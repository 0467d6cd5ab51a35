// One withdrawal tier of the cash screen (template Prefab/TxTier): its amount,
// the withdrawals left today, its place in the row, the amount and count
// labels, and its toggle in the screen's toggle group.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class NewTxTogItme : public engine::Component {
public:
    static constexpr const char* kMoneyPath = "Money";
    static constexpr const char* kCountFramePath = "CountBg";
    static constexpr const char* kCountPath = "CountBg/Count";

    int money = 0;     // hundredths
    int canCount = 0;  // withdrawals left today
    int index = 0;

    // Fills the item; `chosen` runs when its toggle is turned on.
    void Set(int amount, int count, int position, const std::string& moneyText, std::function<void(int)> chosen);
    void SetMoneyColor(bool selected);
    // The count label: shown with `text`, or its frame hidden for none.
    void ShowCount(const std::string& text);
    void HideCount();
    engine::Toggle* GetToggle() const;

private:
    engine::Text* Label(const char* path) const;
};
