/*
 * Formats numbers with a culture's separators, which ICU supplies. ForCulture reads the symbols
 * once and stores them as UTF-8. FormatGeneral then works from those strings alone, while
 * FormatGrouped goes back to ICU with the stored culture name and falls back to FormatGeneral on
 * failure.
 */
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <memory>
#include <optional>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// "zh_CN" -> the ICU locale "zh-CN" with the Latin numbering system.
std::optional<icu::Locale> LatinDigitLocale(std::string_view culture) {
    std::string tag(culture);
    for (char& c : tag) c = c == '_' ? '-' : c;
    UErrorCode status = U_ZERO_ERROR;
    // The "-u-nu-latn" extension overrides the culture's own digits. An empty name is refused
    // below because the extension alone names no language.
    icu::Locale locale = icu::Locale::forLanguageTag(tag + "-u-nu-latn", status);
    if (U_FAILURE(status) || locale.isBogus() || tag.empty()) return std::nullopt;
    return locale;
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

NumberFormat::NumberFormat() = default;

NumberFormat NumberFormat::ForCulture(std::string_view culture) {
    NumberFormat format;
    std::optional<icu::Locale> locale = LatinDigitLocale(culture);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DecimalFormatSymbols> symbols;
    if (locale) symbols = std::make_unique<icu::DecimalFormatSymbols>(*locale, status);
    if (!locale || U_FAILURE(status)) {
        Log::Warning("no number format for the culture '" + std::string(culture) + "': using that of en");
        // The untouched default also keeps "en" as its culture name, so FormatGrouped agrees with
        // the separators.
        return format;
    }
    format.culture_ = std::string(culture);
    format.decimal_ = Utf8(symbols->getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    format.group_ = Utf8(symbols->getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    format.minus_ = Utf8(symbols->getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    return format;
}

std::string NumberFormat::FormatGeneral(double value) const {
    // Fixed notation never switches to an exponent: the largest double has 309 digits and the
    // tiniest take under 330 characters, so 400 hold them.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    std::string out;
    // Just the point and the minus sign are replaced; "inf" and "nan" pass through as they are.
    for (const char* p = buf; p != end; ++p) {
        if (*p == '.') out += decimal_;
        else if (*p == '-') out += minus_;
        else out += *p;
    }
    return out;
}

std::string NumberFormat::FormatGrouped(double value, int decimals) const {
    std::optional<icu::Locale> locale = LatinDigitLocale(culture_);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = icu::number::NumberFormatter::withLocale(locale.value_or(icu::Locale::getEnglish()))
                                  .precision(icu::number::Precision::fixedFraction(decimals))
                                  .formatDouble(value, status)
                                  .toString(status);
    // The fallback loses the rounding and grouping but keeps the culture's decimal separator.
    if (U_FAILURE(status)) {
        Log::Warning("number formatting failed for the culture '" + culture_ + "'");
        return FormatGeneral(value);
    }
    return Utf8(text);
}

}  // namespace engine
