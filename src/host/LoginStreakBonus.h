// The login streak's bonus table, in the host side so that the game's reward
// dialog and a host that pays the bonus read the same percentages.
#pragma once

namespace RewardTexts {

// The next login-streak target: "5 % for 2 days", "10 % for 4 days", "15 % for 7 days".
struct LoginTarget {
    int percent;
    int days;
};
LoginTarget TargetFor(int loginCount);
// The bonus the streak has reached: 0 below 2 days, then 5, 10 and 15 %.
int BonusPercent(int loginCount);
// `coins` with the streak's bonus added, rounded to whole coins.
int WithBonus(int coins, int loginCount);

}  // namespace RewardTexts
