// The game's texts, one table per language: a gettext PO file per language
// tag (Strings/<tag>.po under the assets), each entry keyed by its msgctxt.
// Texts are looked up per language, never through the process locale. A key
// a language lacks, or a file that cannot be read, is logged once and falls
// back to the fallback language's text, then to the key itself.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StringTable {
public:
    static constexpr const char* kFallbackLanguage = "en";
    static constexpr const char* kFolder = "Strings";

    // An empty table: every lookup gives the key.
    StringTable() = default;
    // Every <tag>.po file of `folder`; a file that cannot be read is logged and left out.
    static StringTable LoadFolder(const std::filesystem::path& folder);

    // Reads one language's PO file; false (logged) when it is missing or
    // broken, and then the language keeps nothing of it.
    bool LoadFile(const std::string& language, const std::filesystem::path& file);

    // The language's own text of `key`, without fallback; null when it has none.
    const std::string* Find(std::string_view language, std::string_view key) const;
    // The text of `key` in `language`, else the fallback language's, else the key.
    std::string Get(std::string_view language, std::string_view key) const;
    // The same in the current language (what keyed layout texts show).
    std::string Get(std::string_view key) const { return Get(language_, key); }

    const std::string& Language() const { return language_; }
    void SetLanguage(std::string language) { language_ = std::move(language); }

    std::vector<std::string> Languages() const;
    std::vector<std::string> Keys(std::string_view language) const;

private:
    using Entries = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Entries, std::less<>> tables_;
    std::string language_ = kFallbackLanguage;
    mutable std::set<std::string, std::less<>> reported_;  // what was logged as missing
};

// A table's text with its "{0}", "{1}", ... standing for the values in order:
// each language puts its words around the numbers its own way.
std::string WithValues(std::string text, std::initializer_list<std::string_view> values);

}  // namespace engine
