// The game's own tip texts in the player's language. Dialogs pass their tips
// in the words they were written in ("奖励领取失败", "no ad"); the catalogue
// (assets Data/TipTexts.json) maps each to its text per language name. A text
// or language it does not know is shown as passed.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class AssetStore;
}

class TipCatalogue {
public:
    static constexpr const char* kResourcePath = "Data/TipTexts";

    // An empty catalogue: every text as passed.
    TipCatalogue() = default;
    // {"texts": {source: {language: text}}}; a malformed file is logged and
    // gives what could be read (nothing when the root is not such an object).
    static TipCatalogue Parse(std::string_view json, std::string_view origin);
    static TipCatalogue Load(const engine::AssetStore& assets);

    std::string Translate(const std::string& text, const std::string& language) const;

private:
    using ByLanguage = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, ByLanguage, std::less<>> texts_;
};
