/*
 * Resolves the language anew for each lookup, so a change shows from the next text on, and fills
 * in the values afterwards.
 */
#include "hostapp/HostTexts.h"

HostTexts::HostTexts(const std::filesystem::path& assets)
    : table_(engine::StringTable::LoadFolder(assets / kFolder)) {}

std::string HostTexts::Language() const {
    return language_ ? language_() : std::string(engine::StringTable::kFallbackLanguage);
}

std::string HostTexts::Get(std::string_view key, std::initializer_list<std::string_view> values) const {
    return engine::WithValues(table_.Get(Language(), key), values);
}
