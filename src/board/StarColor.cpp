#include "board/StarColor.h"

#include <array>

#include <nlohmann/json.hpp>

std::string StarSpritePath(int color) {
    static const std::array<const char*, 5> names = {"kuai_05", "kuai_01", "kuai_02", "kuai_03", "kuai_04"};
    if (color < 0 || color >= static_cast<int>(names.size())) return {};
    return std::string("Image/star/") + names[static_cast<std::size_t>(color)];
}

std::string ToJson(const StarColorList& list) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const StarColor& c : list.colorList) {
        nlohmann::ordered_json cell;
        cell["x"] = c.x;
        cell["y"] = c.y;
        cell["color"] = c.color;
        cells.push_back(std::move(cell));
    }
    nlohmann::ordered_json doc;
    doc["colorList"] = std::move(cells);
    return doc.dump();
}

std::string ToJson(const BoxColor& box) {
    nlohmann::ordered_json doc;
    doc["x"] = box.x;
    doc["y"] = box.y;
    return doc.dump();
}

namespace {
bool IntIn(const nlohmann::json& j, const char* key, int lo, int hi, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<int>();
    return out >= lo && out <= hi;
}
}  // namespace

std::optional<StarColorList> ParseStarColorList(const std::string& text) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    auto cells = doc.find("colorList");
    if (cells == doc.end() || !cells->is_array()) return std::nullopt;
    StarColorList list;
    for (const auto& cell : *cells) {
        StarColor c;
        if (!cell.is_object() || !IntIn(cell, "x", 0, 9, c.x) || !IntIn(cell, "y", 0, 9, c.y) ||
            !IntIn(cell, "color", 0, 4, c.color)) {
            return std::nullopt;
        }
        list.colorList.push_back(c);
    }
    return list;
}

std::optional<BoxColor> ParseBoxColor(const std::string& text) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    BoxColor box;
    if (doc.is_discarded() || !doc.is_object() || !IntIn(doc, "x", -1000000, 1000000, box.x) ||
        !IntIn(doc, "y", -1000000, 1000000, box.y)) {
        return std::nullopt;
    }
    return box;
}
