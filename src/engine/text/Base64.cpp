/*
 * Converts between bytes and Base64 text by packing three bytes, or four sextets, into the low 24
 * bits of one integer. Decoding is strict about padding and group length, and gives no partial
 * result on failure.
 */
#include "engine/text/Base64.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int inGroup = 0;  // sextets in the group so far
    int padding = 0;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            // Padding ends the text: only in the last group's last two places.
            if (inGroup < 2) return std::nullopt;
            ++padding;
            ++inGroup;
        } else {
            int sextet = SextetOf(c);
            if (sextet < 0 || padding > 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(sextet);
            ++inGroup;
        }
        // A full group is shifted to 24 bits as if the padding were zeros. "TQ==" gathers 19 << 6
        // | 16 = 1232, the shift by 12 makes it 0x4D0000, and the top byte is 'M'.
        if (inGroup < 4) continue;
        group <<= 6 * padding;
        bytes.push_back(static_cast<char>(group >> 16 & 0xFF));
        if (padding < 2) bytes.push_back(static_cast<char>(group >> 8 & 0xFF));
        if (padding < 1) bytes.push_back(static_cast<char>(group & 0xFF));
        // At -1 another '=' fails the test for two sextets and a letter fails the padding test,
        // while spaces still pass.
        if (padding > 0) inGroup = -1;  // nothing may follow a padded group
        else inGroup = 0;
        group = 0;
    }
    // One to three leftover sextets mean the text was cut short.
    if (inGroup != 0 && inGroup != -1) return std::nullopt;
    return bytes;
}

std::string EncodeBase64(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            // The cast keeps bytes from 0x80 up from sign-extending over the bits already
            // gathered.
            group = group << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        }
        // n bytes need n + 1 symbols: "M" gives 'T' and 'Q', then two '='.
        for (std::size_t j = 0; j < 4; ++j) text.push_back(j <= n ? kAlphabet[group >> (18 - 6 * j) & 0x3F] : '=');
    }
    return text;
}

}  // namespace engine
