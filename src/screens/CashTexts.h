// How the withdrawal screens write amounts: a tier's amount is whole
// hundredths of the host's currency, shown as units with the host's unit in
// the order of the player's language ("$0.3"; the Chinese table writes "0.3元").
#pragma once

#include <optional>
#include <string>

#include "host/Money.h"

namespace engine {
class StringTable;
}

namespace CashTexts {

// "0.3", "1", "0.06": the shortest decimal text of hundredths.
std::string Units(int hundredths);
// Hundredths with the host's unit, through the table's "cash.money" ({0} the amount, {1} the unit).
std::string Money(const engine::StringTable& strings, int hundredths);
// The player's cash: the coin balance in cash, rounded down to what the host can pay (CashHeld, in whole
// hundredths); nullopt (logged) when it is outside Money's range.
std::optional<::Money> Cash();

}  // namespace CashTexts
