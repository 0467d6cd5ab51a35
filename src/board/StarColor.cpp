/*
 * Turns colour numbers into sprite paths and names, and the board's save records into JSON text
 * and back. Writing fills a small stack buffer per record, with each helper returning the position
 * where the next one continues. Reading goes through a JSON tree and checks each number against a
 * range, and a single bad value rejects the whole record.
 */
#include "board/StarColor.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/HostJson.h"

std::string StarSpritePath(int color) {
    // The list is indexed by colour number, and its file numbers do not follow that order: 0 is
    // kuai_05, while 1 to 4 are kuai_01 to kuai_04.
    static const std::array<const char*, 5> names = {"kuai_05", "kuai_01", "kuai_02", "kuai_03", "kuai_04"};
    if (color < 0 || color >= static_cast<int>(names.size())) return {};
    return std::string("Image/star/") + names[static_cast<std::size_t>(color)];
}

std::string ColourName(int color) {
    static const std::array<const char*, 5> names = {"RED", "GREEN", "YELLOW", "BLUE", "PURPLE"};
    if (color < 0 || color >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(color)];
}

namespace {
// Written by hand, not through a JSON tree: the board is saved after every
// move, and the tree's hundreds of small allocations cost more than the rest
// of the move. The text is exactly what the tree would dump.
constexpr std::size_t kFieldMax = 24;  // "color":-2147483648
// Must hold the longest cell, since nothing checks the buffer's end: comma, keys, brace and three
// 11-character numbers come to 54 characters, and this gives 77.
constexpr std::size_t kCellMax = 3 * kFieldMax + 5;

// N counts the literal's closing null, which is left out of the copy. The caller must have room
// for the text.
template <std::size_t N>
char* Put(char* at, const char (&text)[N]) {
    std::memcpy(at, text, N - 1);  // a constant length: a few moves, no call
    return at + N - 1;
}

template <std::size_t N>
char* Field(char* at, const char (&key)[N], int value) {
    at = Put(at, key);
    if (value >= 0 && value <= 9) {  // every cell and colour of a board
        *at = static_cast<char>('0' + value);
        return at + 1;
    }
    // 11 characters fit the longest int, -2147483648, so the conversion cannot run out of room and
    // its error code is not read.
    return std::to_chars(at, at + 11, value).ptr;
}
}  // namespace

void WriteJson(const StarColorList& list, std::string& out) {
    out.assign("{\"colorList\":[");
    // A cell with one-digit values takes 24 characters with its comma, so 28 per cell lets a
    // normal board be appended without growing the string again.
    out.reserve(out.size() + list.colorList.size() * 28 + 2);
    for (const StarColor& c : list.colorList) {
        char cell[kCellMax];
        char* at = cell;
        // Recognises the first cell by its address, which works only while the loop variable is a
        // reference into the list.
        if (&c != list.colorList.data()) *at++ = ',';
        at = Field(at, "{\"x\":", c.x);
        at = Field(at, ",\"y\":", c.y);
        at = Field(at, ",\"color\":", c.color);
        *at++ = '}';
        out.append(cell, static_cast<std::size_t>(at - cell));
    }
    out.append("]}");
}

std::string ToJson(const StarColorList& list) {
    std::string out;
    WriteJson(list, out);
    return out;
}

std::string ToJson(const BoxColor& box) {
    char text[2 * kFieldMax + 3];
    char* at = Field(text, "{\"x\":", box.x);
    at = Field(at, ",\"y\":", box.y);
    *at++ = '}';
    return std::string(text, at);
}

namespace {
bool IntIn(const JsonFields& fields, const char* key, int lo, int hi, int& out) {
    std::optional<std::int64_t> value = fields.Integer(key, lo, hi);
    if (value) out = static_cast<int>(*value);
    return value.has_value();
}
}  // namespace

std::optional<StarColorList> ParseStarColorList(const std::string& text) {
    const std::optional<nlohmann::json> doc = HostJson::Parse(text, "the saved board");
    const nlohmann::json* cells = doc ? JsonFields(*doc, "the saved board").List("colorList") : nullptr;
    if (!cells) return std::nullopt;
    StarColorList list;
    for (const auto& cell : *cells) {
        const JsonFields fields(cell, "a piece of the saved board");
        StarColor c;
        // IsRecord comes first, so the fields are read only from a record. A failure in the last
        // cell also discards the cells already collected.
        if (!fields.IsRecord() || !IntIn(fields, "x", 0, 9, c.x) || !IntIn(fields, "y", 0, 9, c.y) ||
            !IntIn(fields, "color", 0, 4, c.color)) {
            return std::nullopt;
        }
        list.colorList.push_back(c);
    }
    return list;
}

std::optional<BoxColor> ParseBoxColor(const std::string& text) {
    const std::optional<nlohmann::json> doc = HostJson::Parse(text, "the chest's place");
    if (!doc) return std::nullopt;
    const JsonFields fields(*doc, "the chest's place");
    BoxColor box;
    // These limits are far wider than the board, so unlike a cell's 0 to 9, a place outside the
    // grid is still accepted here.
    if (!fields.IsRecord() || !IntIn(fields, "x", -1000000, 1000000, box.x) ||
        !IntIn(fields, "y", -1000000, 1000000, box.y)) {
        return std::nullopt;
    }
    return box;
}
