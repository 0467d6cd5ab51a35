// The texts of the end-of-level bonus in the player's language: the bonus
// while it counts down, the bonus when it first shows, and the pieces left.
#pragma once

#include <string>

namespace BonusTexts {

std::string Counting(const std::string& language, int bonus);
std::string FirstShown(const std::string& language, int bonus);
std::string PiecesLeft(const std::string& language, int count);

}  // namespace BonusTexts
