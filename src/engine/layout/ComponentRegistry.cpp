/*
 * Builds components from layout JSON by finding a factory by type name, and offers tolerant
 * readers for the fields. A reader returns the field when its type fits and a fallback otherwise,
 * with a warning if the field was there but wrong. While a DefaultsProbe lives on the thread,
 * readers that take a default also note it there, so IsDefault can later tell whether a value
 * matches it.
 */
#include "engine/layout/ComponentRegistry.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Registering a type again replaces its factory.
void ComponentRegistry::Register(std::string type, Factory factory) { factories_[std::move(type)] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Make(const std::string& type, const nlohmann::json& fields) const {
    auto it = factories_.find(type);
    if (it == factories_.end()) {
        Log::Error("layout names an unknown component type '" + type + "'");
        return nullptr;
    }
    // A factory that throws a standard exception costs only this component: the error is logged
    // and the caller gets null, as for an unknown type.
    try {
        return it->second(fields);
    } catch (const std::exception& e) {
        Log::Error("layout component '" + type + "' is malformed: " + e.what());
        return nullptr;
    }
}

namespace LayoutField {

namespace {
void WrongType(const char* key, const nlohmann::json& value) {
    Log::Warning(std::string("layout field '") + key + "' has the wrong type: " + value.dump());
}

thread_local DefaultsProbe* t_probe = nullptr;

// Notes that `key` reads as `def` when left out: a field equals it when the same reader takes the same value.
template <class T, class Reader>
void NoteDefault(const char* key, T def, Reader read) {
    if (!t_probe) return;
    // The note holds key as a bare pointer, so the text must outlive the probe, as a string
    // literal does.
    t_probe->Note(key, [key, def, read](const nlohmann::json& value) {
        // Otherwise the reader would come back to NoteDefault and could replace the very function
        // now running.
        DefaultsProbe* probe = std::exchange(t_probe, nullptr);  // reading the value notes nothing
        const nlohmann::json fields{{key, value}};
        // Going through the reader compares meaning, not spelling: "#FFFFFF" equals a default of
        // white. Null is ruled out first, because the reader would fall back to def and make it
        // look equal.
        const bool same = value.is_null() ? false : read(fields, key, def) == def;
        t_probe = probe;
        return same;
    });
}
}  // namespace

// Probes nest: the newest on a thread takes the notes and its destructor puts back the one before,
// so they must end in reverse order on the thread that made them.
DefaultsProbe::DefaultsProbe() : outer_(std::exchange(t_probe, this)) {}
DefaultsProbe::~DefaultsProbe() { t_probe = outer_; }

void DefaultsProbe::Note(const char* key, std::function<bool(const nlohmann::json&)> isDefault) {
    defaults_[key] = std::move(isDefault);
}

bool DefaultsProbe::IsDefault(const std::string& key, const nlohmann::json& value) const {
    auto it = defaults_.find(key);
    // A key that no reader has noted does not count as a default.
    return it != defaults_.end() && it->second(value);
}

float Float(const nlohmann::json& j, const char* key, float def) {
    NoteDefault(key, def, Float);
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) { WrongType(key, *it); return def; }
    return it->get<float>();
}

int Int(const nlohmann::json& j, const char* key, int def) {
    NoteDefault(key, def, Int);
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) { WrongType(key, *it); return def; }
    // A fraction passes the number check and loses its decimals: 2.9 reads as 2.
    return it->get<int>();
}

bool Bool(const nlohmann::json& j, const char* key, bool def) {
    NoteDefault(key, def, Bool);
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_boolean()) { WrongType(key, *it); return def; }
    return it->get<bool>();
}

std::string String(const nlohmann::json& j, const char* key, const std::string& def) {
    NoteDefault(key, def, String);
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_string()) { WrongType(key, *it); return def; }
    return it->get<std::string>();
}

// Takes no default and notes none; a missing or wrong field gives an empty list.
std::vector<std::string> Strings(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    if (!it->is_array()) { WrongType(key, *it); return out; }
    // Items that are not strings become empty ones, so the others keep their index.
    for (const auto& item : *it) out.push_back(item.is_string() ? item.get<std::string>() : std::string());
    return out;
}

bool IsVector(const nlohmann::json& value) {
    // The size is tested first so that the indexing stays inside the array.
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

Vec2 Vector(const nlohmann::json& j, const char* key, Vec2 def) {
    NoteDefault(key, def, Vector);
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!IsVector(*it)) {
        WrongType(key, *it);
        return def;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Color ColorValue(const nlohmann::json& j, const char* key, Color def) {
    NoteDefault(key, def, ColorValue);
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_string()) {
        if (auto c = Color::Parse(it->get<std::string>())) return *c;
    }
    // Also reached by a string that Color::Parse refuses, so a misspelt colour is logged and reads
    // as def.
    WrongType(key, *it);
    return def;
}

}  // namespace LayoutField
}  // namespace engine
