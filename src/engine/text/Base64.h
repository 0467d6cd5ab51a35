// Base64 of the standard alphabet, as hosts send pictures in texts. Line
// breaks and spaces (Android's encoder wraps lines) are skipped; anything else
// outside the alphabet, padding inside the text or a length that does not end
// on a whole group makes the text malformed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bytes of `text`, or nullopt when it is not well-formed Base64.
std::optional<std::string> DecodeBase64(std::string_view text);
// `bytes` as Base64 with padding, on one line.
std::string EncodeBase64(std::string_view bytes);

}  // namespace engine
