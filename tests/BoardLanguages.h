// Reading the shipped layouts' descriptions in tests.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The fields of the component of `type` in a layout description; empty when it has none.
inline const nlohmann::json& ComponentFields(const nlohmann::json& node, const std::string& type) {
    static const nlohmann::json none = nlohmann::json::object();
    auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return none;
    for (const nlohmann::json& c : *components) {
        if (c.is_object() && c.value("type", "") == type) return c;
    }
    return none;
}
