/*
 * Builds the reward dialog's lines from amounts that are already formatted; the money and coin
 * lines are ordered in code, while the login and balance lines take their wording from the string
 * table.
 */
#include "screens/RewardTexts.h"

#include "engine/text/StringTable.h"

namespace RewardTexts {

std::optional<std::string> LoginBonus(const engine::StringTable& strings, Language flavour, int loginCount) {
    if (flavour == Language::Arabic) return std::nullopt;
    // The target follows from the login count, and its values go into the pattern as percent,
    // days, count, so every translation has to use that order.
    LoginTarget target = TargetFor(loginCount);
    return engine::WithValues(strings.Get("reward.loginBonus"),
                              {std::to_string(target.percent), std::to_string(target.days), std::to_string(loginCount)});
}

std::string MoneyLine(Language flavour, const std::string& symbol, const std::string& amount) {
    return flavour == Language::Arabic ? symbol + amount + " ≈" : "≈ " + amount + symbol;
}

std::string CoinLine(Language flavour, const std::string& amount, int bonusPercent) {
    const bool arabic = flavour == Language::Arabic;
    if (bonusPercent == 0) return arabic ? amount + "+" : "+" + amount;
    const std::string mark = "<color=red>(+" + std::to_string(bonusPercent) + "%)</color>";
    return arabic ? amount + mark + "+" : "+" + amount + mark;
}

std::string BalanceLine(const engine::StringTable& strings, const std::string& symbol, const std::string& amount) {
    return engine::WithValues(strings.Get("reward.balance"), {symbol + amount});
}

}  // namespace RewardTexts
