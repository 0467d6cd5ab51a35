// Finds the font file behind each font key a text names ("sans", "sans-bold")
// through fontconfig. A key lists families in order of preference, a weight and
// optionally a language; SDL_ttf has no fallback between fonts, so each script
// that needs its own face (Arabic, Devanagari, Thai, CJK) gets a key of its own,
// the text's key and the script's tag: "sans/Arab", "sans-bold/Jpan"; emoji
// come from a colour face, "sans/Zsye" (Noto Color Emoji).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Script.h"

namespace engine {

struct FontFace {
    std::filesystem::path file;
    int index = 0;          // face inside a collection (.ttc)
    bool embolden = false;  // bold was asked for but only a lighter face exists
    // A face of bitmaps (colour emoji) comes in one size, drawn scaled to the
    // size asked for; 0 for outlines, which are drawn at any size.
    float strikePixels = 0.0f;
    bool colour = false;    // its glyphs carry their own colours: never tinted
    bool operator==(const FontFace&) const = default;
};

struct FontRequest {
    std::vector<std::string> families;  // in order of preference
    bool bold = false;
    std::string language;               // fontconfig language ("ar", "hi", "ja"); empty = any
};

class FontLocator {
public:
    // Knows "sans" and "sans-bold" (Noto Sans, else DejaVu Sans, else any sans
    // face) and their script keys (Noto Sans Arabic, Devanagari, Thai, CJK,
    // Noto Color Emoji).
    FontLocator();

    // Adds or replaces a key.
    void Define(std::string key, FontRequest request);

    // The face for a key; an unknown key falls back to "sans" (logged once).
    // nullopt, logged, when the system has no usable font at all.
    std::optional<FontFace> Find(std::string_view key);

    // The face for a stretch of `script` in a text of `key`: "key/Tag" when
    // defined, else the script's "sans" or "sans-bold" key (as the text's key is
    // bold or not); Latin stretches take the key itself.
    std::optional<FontFace> Find(std::string_view key, Script script);

private:
    std::optional<FontFace> Locate(const FontRequest& request) const;

    std::map<std::string, FontRequest, std::less<>> requests_;
    std::map<std::string, std::optional<FontFace>, std::less<>> found_;
};

}  // namespace engine
