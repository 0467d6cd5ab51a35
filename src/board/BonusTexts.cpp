/*
 * Builds the bonus texts by looking up a string-table key and filling in one number as decimal
 * text; the public functions differ in their key and share WithNumber, so wording stays in the
 * table.
 */
#include "board/BonusTexts.h"

#include "engine/text/StringTable.h"

namespace BonusTexts {

namespace {

std::string WithNumber(const engine::StringTable& strings, const char* key, int value) {
    return engine::WithValues(strings.Get(key), {std::to_string(value)});
}

}  // namespace

std::string Counting(const engine::StringTable& strings, int bonus) { return WithNumber(strings, "bonus.counting", bonus); }

std::string FirstShown(const engine::StringTable& strings, int bonus) {
    return WithNumber(strings, "bonus.firstShown", bonus);
}

std::string PiecesLeft(const engine::StringTable& strings, int count) { return WithNumber(strings, "bonus.left", count); }

}  // namespace BonusTexts
