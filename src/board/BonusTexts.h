// The texts of the end-of-level bonus in the board's language (the string
// table's current one): the bonus while it counts down, the bonus when it
// first shows, and the pieces left.
#pragma once

#include <string>

namespace engine {
class StringTable;
}

namespace BonusTexts {

std::string Counting(const engine::StringTable& strings, int bonus);
std::string FirstShown(const engine::StringTable& strings, int bonus);
std::string PiecesLeft(const engine::StringTable& strings, int count);

}  // namespace BonusTexts
