// The desktop host app's own texts, one gettext PO file per language under
// HostApp/Strings in the assets, keyed as the game's are. They are looked up
// in the language the game speaks at that moment, so the host's toasts, pages
// and announcements follow the game; before it speaks, English.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/text/StringTable.h"

class HostTexts {
public:
    static constexpr const char* kFolder = "HostApp/Strings";

    explicit HostTexts(const std::filesystem::path& assets);

    // Where the game's language (a string table's tag, "en", "ar") is read from.
    void FollowLanguage(std::function<std::string()> language) { language_ = std::move(language); }
    std::string Language() const;

    // The text of `key` with its "{0}", "{1}", … standing for `values`.
    std::string Get(std::string_view key, std::initializer_list<std::string_view> values = {}) const;
    const engine::StringTable& Table() const { return table_; }

private:
    engine::StringTable table_;
    std::function<std::string()> language_;
};
