/*
 * Checks, repairs and converts text between UTF-8 and UTF-16. SequenceAt is the one judge of what
 * is well formed: the three functions that read UTF-8 walk the text with it and step on by the
 * length it returns, or by `bad` when it returns 0. Both steps are at least one byte, so each walk
 * ends. The way back from UTF-16 pairs the surrogates itself and leaves the encoding to
 * AppendUtf8.
 */
#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence at `at`, or 0 with `bad` set to the
// number of bytes to replace.
std::size_t SequenceAt(std::string_view text, std::size_t at, std::size_t& bad) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    bad = 1;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // A narrower second byte is enough to shut out the forbidden values: E0 80 80 would be an
    // overlong U+0000, and ED A0 80 would be the surrogate U+D800.
    std::uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        // Stray continuation bytes (80 to BF), C0, C1 and F5 upwards cannot start a sequence;
        // `bad` is still 1, so just this byte is replaced.
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) {
            bad = i;
            return 0;
        }
        const std::uint8_t next = byte(at + i);
        const bool fits = i == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        if (!fits) {
            // The byte that does not fit is not counted, since it may start a sequence of its own.
            // In E2 82 41 the third byte fails with i = 2, so E2 82 becomes one replacement and 41
            // is then read as "A".
            bad = i;
            return 0;
        }
    }
    return length;
}

// Expects a code point up to U+10FFFF that is no surrogate, as nothing is checked here;
// Utf16ToUtf8 sees to that. U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    const auto add = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
        add(c);
    } else if (c < 0x800) {
        add(0xC0 | (c >> 6));
        add(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        add(0xE0 | (c >> 12));
        add(0x80 | ((c >> 6) & 0x3F));
        add(0x80 | (c & 0x3F));
    } else {
        add(0xF0 | (c >> 18));
        add(0x80 | ((c >> 12) & 0x3F));
        add(0x80 | ((c >> 6) & 0x3F));
        add(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t bad = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at, bad);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    // Only a first guess: a single bad byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    std::size_t bad = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = SequenceAt(text, at, bad)) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            out.append(kReplacement);
            at += bad;
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: sequences of one to three bytes give one unit, four bytes give two,
    // and a replaced part of at least one byte gives one.
    out.reserve(text.size());
    std::size_t bad = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at, bad);
        if (length == 0) {
            out.push_back(u'\uFFFD');
            at += bad;
            continue;
        }
        char32_t c = static_cast<std::uint8_t>(text[at]);
        // Strips the length marker from the lead byte: the mask is 1F for two bytes, 0F for three
        // and 07 for four.
        if (length > 1) c &= 0x3Fu >> (length - 1);
        for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<std::uint8_t>(text[at + i]) & 0x3Fu);
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 leaves F600 here; its upper ten bits (3D) make D83D and its lower ten (200)
            // make DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
        at += length;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The `++i` takes the low half too, so the loop does not meet it again as an unpaired
            // one. D83D DE00 gives 10000 + F400 + 200 = 1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (high || low) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace engine
