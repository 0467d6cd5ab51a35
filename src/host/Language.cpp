/*
 * Keeps one row of three spellings for each language and finds a row by using the enum value as
 * its index, so a language added to the enum needs its row at the same position.
 */
#include "host/Language.h"

#include <cstddef>

namespace {

struct Names {
    std::string_view detected;
    std::string_view flavour;
    std::string_view tag;
};

// In the order of the enum.
constexpr std::array<Names, 12> kNames{{
    {"English", "English", "en"},       {"Indonesian", "Indonesian", "id"}, {"Arabic", "Arab", "ar"},
    {"Japanese", "Japanese", "ja"},     {"Korean", "Korean", "ko"},         {"Hindi", "Hindi", "hi"},
    {"Portuguese", "Portuguese", "pt"}, {"Filipino", "Filipino", "fil"},    {"Malayan", "Malayan", "ms"},
    {"Thai", "Thai", "th"},             {"Chinese", "Chinese", "zh"},       {"Russia", "Russia", "ru"},
}};

// at() throws for a value outside the table instead of reading past it.
const Names& Of(Language value) { return kNames.at(static_cast<std::size_t>(value)); }

}  // namespace

std::string_view LanguageName(Language value) { return Of(value).detected; }
std::string_view FlavourName(Language value) { return Of(value).flavour; }
std::string_view StringTableTag(Language value) { return Of(value).tag; }

// The match is exact: "Arab" gives Arabic, but the detected spelling "Arabic" gives nullopt.
std::optional<Language> LanguageFromFlavour(std::string_view flavour) {
    for (Language value : kLanguages) {
        if (FlavourName(value) == flavour) return value;
    }
    return std::nullopt;
}
