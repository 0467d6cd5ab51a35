// Makes components from their layout description. Every component type that
// a layout may name registers a factory here under its type name; the engine
// registers its UI components, the game its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
public:
    // `fields` is the component's object in the layout (its "type" included).
    using Factory = std::function<std::unique_ptr<Component>(const nlohmann::json& fields)>;

    void Register(std::string type, Factory factory);
    // A component type made without fields.
    template <class C>
    void Register(std::string type) {
        Register(std::move(type), [](const nlohmann::json&) { return std::make_unique<C>(); });
    }
    bool Has(const std::string& type) const { return factories_.contains(type); }
    // Null (and a log line) for an unknown type or a factory that rejects its fields.
    std::unique_ptr<Component> Make(const std::string& type, const nlohmann::json& fields) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// Typed reads of layout fields with defaults; a field of the wrong type logs and
// yields the default, so a broken layout degrades instead of failing.
namespace LayoutField {
float Float(const nlohmann::json& j, const char* key, float def);
int Int(const nlohmann::json& j, const char* key, int def);
bool Bool(const nlohmann::json& j, const char* key, bool def);
std::string String(const nlohmann::json& j, const char* key, const std::string& def = {});
// A list of texts; an entry that is not a text reads as empty, so positions keep their meaning.
std::vector<std::string> Strings(const nlohmann::json& j, const char* key);
Vec2 Vector(const nlohmann::json& j, const char* key, Vec2 def);
// Two numbers, as Vector reads them.
bool IsVector(const nlohmann::json& value);
Color ColorValue(const nlohmann::json& j, const char* key, Color def);

// While one is alive (on its thread), the readers above note the default of
// every field they are asked for, so that a check can tell which fields of a
// layout only restate a default.
class DefaultsProbe {
public:
    DefaultsProbe();
    ~DefaultsProbe();
    DefaultsProbe(const DefaultsProbe&) = delete;
    DefaultsProbe& operator=(const DefaultsProbe&) = delete;

    // Whether `value` is what the reader of `key` takes when the field is left out.
    bool IsDefault(const std::string& key, const nlohmann::json& value) const;
    void Clear() { defaults_.clear(); }
    void Note(const char* key, std::function<bool(const nlohmann::json&)> isDefault);

private:
    std::map<std::string, std::function<bool(const nlohmann::json&)>> defaults_;
    DefaultsProbe* outer_;
};
}  // namespace LayoutField

}  // namespace engine
