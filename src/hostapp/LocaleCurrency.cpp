/*
 * Maps a locale's region to a money unit through a fixed table, with "$" for anything it can't
 * match.
 */
#include "hostapp/LocaleCurrency.h"

#include <array>
#include <cctype>
#include <utility>

std::string MoneyUnitOfLocale(const std::string& locale) {
    static const std::array<std::pair<const char*, const char*>, 18> units = {{
        {"ID", "Rp"}, {"AE", "AED"}, {"SA", "SAR"}, {"EG", "EGP"}, {"JP", "¥"}, {"KR", "₩"},
        {"IN", "₹"}, {"BR", "R$"}, {"PT", "€"}, {"PH", "₱"}, {"CN", "¥"}, {"TW", "NT$"},
        {"HK", "HK$"}, {"TH", "฿"}, {"MY", "RM"}, {"RU", "₽"}, {"GB", "£"}, {"US", "$"},
    }};
    // The region follows the language: "pt_BR", "zh-TW", "in_id".
    auto cut = locale.find_first_of("_-");
    if (cut == std::string::npos) return "$";
    // Two characters are enough: "pt_BR.UTF-8" gives "BR". A text that ends at the separator gives
    // an empty region, which matches nothing.
    std::string region = locale.substr(cut + 1, 2);
    // The cast matters because toupper is undefined for negative char values.
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [code, unit] : units) {
        if (region == code) return unit;
    }
    return "$";
}
