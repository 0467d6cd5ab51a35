#include "board/BonusTexts.h"

#include "engine/text/StringTable.h"

namespace BonusTexts {

namespace {

// The table's text of `key` with its "{0}" standing for `value`: each
// language puts its words around the number its own way.
std::string WithNumber(const engine::StringTable& strings, const char* key, int value) {
    std::string text = strings.Get(key);
    if (std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

std::string Counting(const engine::StringTable& strings, int bonus) { return WithNumber(strings, "bonus.counting", bonus); }

std::string FirstShown(const engine::StringTable& strings, int bonus) {
    return WithNumber(strings, "bonus.firstShown", bonus);
}

std::string PiecesLeft(const engine::StringTable& strings, int count) { return WithNumber(strings, "bonus.left", count); }

}  // namespace BonusTexts
