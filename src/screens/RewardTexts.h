// The reward dialog's texts: the login-bonus line with its targets, the money,
// coin and balance lines, each in the scene flavour's order (Arabic puts the
// symbol and the "+" after the amount).
#pragma once

#include <optional>
#include <string>

#include "host/Language.h"
#include "host/LoginStreakBonus.h"

namespace engine {
class StringTable;
}

namespace RewardTexts {

// The login-bonus line in the table's language; nullopt for the Arabic
// flavour, whose label keeps its own text.
std::optional<std::string> LoginBonus(const engine::StringTable& strings, Language flavour, int loginCount);

// "≈ 0.5$" ("$0.5 ≈" in Arabic).
std::string MoneyLine(Language flavour, const std::string& symbol, const std::string& amount);
// "+120", with a bonus "+120<color=red>(+5%)</color>" (Arabic: "120+", "120<color=red>(+5%)</color>+").
std::string CoinLine(Language flavour, const std::string& amount, int bonusPercent = 0);
// "Balance: $1.5" in the table's language (Arabic "$1.5:" and the word for balance).
std::string BalanceLine(const engine::StringTable& strings, const std::string& symbol, const std::string& amount);

}  // namespace RewardTexts
