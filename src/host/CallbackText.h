// Reading the texts the host sends: amounts joined by ",", numbers that may
// be missing or malformed. A missing part reads as the empty text; nothing
// here throws, whatever the host sends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The part at `index` of `text` split at ","; empty when there are fewer parts.
std::string_view CallbackPart(std::string_view text, std::size_t index);

// A whole decimal number ("12.5", "-2", "1e3"); nullopt for anything else,
// including the empty text, blanks, hex and non-finite values.
std::optional<double> ParseCallbackNumber(std::string_view text);

// A count from 0 to `most` ("12", "1e3"); nullopt for a fraction, a negative, more than `most` or no number.
std::optional<int> ParseCallbackCount(std::string_view text, int most);

// A text from the host as UTF-8: invalid bytes replaced, and logged with
// `from` (what sent it) when there were any.
std::string ValidHostText(std::string text, std::string_view from);

// `text` cut to a length fit for a log line.
std::string ShortenedForLog(std::string_view text);
