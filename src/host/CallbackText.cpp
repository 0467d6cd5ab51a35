/*
 * Splits, parses and repairs text from the host, so that a caller gets a whole usable value or a
 * clear refusal, with long texts cut before they reach the log.
 */
#include "host/CallbackText.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace {
constexpr std::size_t kMaxLoggedText = 200;
}

// For "20,120" index 1 skips past the comma and gives "120"; an index beyond the last part gives
// an empty view. The result points into the caller's text and must not outlive it.
std::string_view CallbackPart(std::string_view text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
    std::size_t end = text.find(',', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::optional<double> ParseCallbackNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12px" and "20,120" are refused; "inf" and "nan" do
    // parse and are caught by the finite test.
    if (text.empty() || ec != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseCallbackCount(std::string_view text, int most) {
    const std::optional<double> value = ParseCallbackNumber(text);
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined.
    if (!value || *value < 0.0 || *value != std::floor(*value) || *value > most) return std::nullopt;
    return static_cast<int>(*value);
}

std::string ShortenedForLog(std::string_view text) {
    if (text.size() <= kMaxLoggedText) return std::string(text);
    return std::string(text.substr(0, kMaxLoggedText)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string ValidHostText(std::string text, std::string_view from) {
    if (engine::IsValidUtf8(text)) return text;
    std::string repaired = engine::RepairUtf8(text);
    engine::Log::Warning("host text of " + std::string(from) + " is not UTF-8, invalid bytes replaced: '" +
                         ShortenedForLog(repaired) + "'");
    return repaired;
}
