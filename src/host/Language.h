// The player's language: the one vocabulary inside the game. The host and
// the layouts name languages in two spellings ("Arabic" as detected, "Arab"
// as a scene's build flavour); they are converted here, at the edge, so a
// misspelled name is reported instead of silently showing English.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class Language {
    English, Indonesian, Arabic, Japanese, Korean, Hindi, Portuguese, Filipino, Malayan, Thai, Chinese, Russia
};

inline constexpr std::array<Language, 12> kLanguages = {
    Language::English, Language::Indonesian, Language::Arabic,  Language::Japanese,
    Language::Korean,  Language::Hindi,      Language::Portuguese, Language::Filipino,
    Language::Malayan, Language::Thai,       Language::Chinese, Language::Russia};

// The detected spelling ("Arabic", "Malayan", "Russia"), as `GetLanguage::language` shows it.
std::string_view LanguageName(Language value);
// The build-flavour spelling of the scenes ("Arab" for Arabic, the others as detected).
std::string_view FlavourName(Language value);
std::optional<Language> LanguageFromFlavour(std::string_view flavour);
// The tag of the language's string table ("en", "ar", "fil").
std::string_view StringTableTag(Language value);
