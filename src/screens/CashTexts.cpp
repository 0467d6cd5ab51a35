/*
 * Writes hundredths as display text, and turns the coin balance into cash that must pass Money's
 * range check.
 */
#include "screens/CashTexts.h"

#include "engine/text/StringTable.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"

namespace CashTexts {

std::string Units(int hundredths) { return TrimMoneyText(HundredthsText(hundredths)); }

std::string Money(const engine::StringTable& strings, int hundredths) {
    return engine::WithValues(strings.Get("cash.money"), {Units(hundredths), AndroidCallBack::MoneyType()});
}

// The plain name Money means the function here, hence the leading colons.
std::optional<::Money> Cash() {
    return ::Money::FromUnitsRoundedDown(CashHeld(CoinsToCash(AdUtility::GetCoin())), "the player's cash");
}

}  // namespace CashTexts
