/*
 * Turns whole hundredths into trimmed amounts and localized money texts, and the host's cash value
 * into hundredths.
 */
#include "screens/CashTexts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/text/StringTable.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"

namespace CashTexts {

std::string Units(int hundredths) { return TrimMoneyText(HundredthsText(hundredths)); }

std::string Money(const engine::StringTable& strings, int hundredths) {
    return engine::WithValues(strings.Get("cash.money"), {Units(hundredths), AndroidCallBack::MoneyType()});
}

// Rounded, not cut: 0.29 times 100 comes out just below 29, and a plain cast would give 28.
int CashHundredths() { return static_cast<int>(std::lround(static_cast<double>(AdUtility::GetCoinATranCash()) * 100.0)); }

}  // namespace CashTexts
