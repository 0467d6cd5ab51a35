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
