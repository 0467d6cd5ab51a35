/*
 * Turns a JSON text into a two-level map, source text to language to translation, and looks tips
 * up in it. Load reads the asset and hands it to Parse, which keeps each usable entry and logs the
 * rest, so one bad entry does not cost the others. Failures end in an empty or partial catalogue,
 * and Translate then gives the text back unchanged.
 */
#include "host/TipCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

TipCatalogue TipCatalogue::Parse(std::string_view json, std::string_view origin) {
    TipCatalogue catalogue;
    // The last argument turns exceptions off: a syntax error gives a discarded value, which the
    // next check catches.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("texts") || !root["texts"].is_object()) {
        engine::Log::Error("tip catalogue '" + std::string(origin) +
                           "' is not a {\"texts\": {...}} object: tips are shown as passed");
        return catalogue;
    }
    for (const auto& [source, languages] : root["texts"].items()) {
        if (!languages.is_object()) {
            engine::Log::Warning("tip catalogue '" + std::string(origin) + "': the entry '" + source +
                                 "' is not an object, skipped");
            continue;
        }
        ByLanguage& entry = catalogue.texts_[source];
        for (const auto& [language, text] : languages.items()) {
            if (text.is_string()) {
                entry[language] = text.get<std::string>();
            } else {
                engine::Log::Warning("tip catalogue '" + std::string(origin) + "': '" + source + "' in " + language +
                                     " is not a text, skipped");
            }
        }
    }
    return catalogue;
}

TipCatalogue TipCatalogue::Load(const engine::AssetStore& assets) {
    std::optional<std::string> text = assets.ReadText(engine::AssetKind::Text, kResourcePath);
    if (!text) {
        engine::Log::Warning(std::string("no tip catalogue '") + kResourcePath + "': tips are shown as passed");
        return {};
    }
    return Parse(*text, kResourcePath);
}

// The source text must match its key exactly, case and spaces included. An entry that exists but
// lacks the language gives the source text too, just as a missing entry does.
std::string TipCatalogue::Translate(const std::string& text, const std::string& language) const {
    auto entry = texts_.find(text);
    if (entry == texts_.end()) return text;
    auto translated = entry->second.find(language);
    return translated == entry->second.end() ? text : translated->second;
}
