/*
 * Turns font keys into font files by asking fontconfig. The constructor and Define fill a table of
 * requests; Find answers from its cache or passes the key's request to Locate, which tries Match
 * once per family and then once more for a generic sans-serif face. Answers are cached, failures
 * included, so fontconfig is searched once per key until Define replaces it.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <strings.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

const FcChar8* Fc(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }
const char* Str(const FcChar8* s) { return reinterpret_cast<const char*>(s); }

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// A font can carry several family names, so each is compared, ignoring case, until fontconfig has
// no further one.
bool HasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (strcasecmp(Str(name), family.c_str()) == 0) return true;
    }
    return false;
}

// SDL_ttf reads TrueType and OpenType (CFF) outlines; fontconfig may also offer
// Type 1 or bitmap fonts.
bool IsOutlineFont(FcPattern* font) {
    FcChar8* format = nullptr;
    // A font that doesn't state its format counts as unusable.
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch) return false;
    return std::strcmp(Str(format), "TrueType") == 0 || std::strcmp(Str(format), "CFF") == 0;
}

// fontconfig always answers with its best guess; with `exactFamily` only a face
// of that family counts.
std::optional<FontFace> Match(const std::string& family, bool exactFamily, const FontRequest& request) {
    // fontconfig's caches live until FcFini; nothing here holds on to its objects.
    static const bool initialised = FcInit() == FcTrue && std::atexit(FcFini) == 0;
    // The static runs once per process, so a failed start makes every later match fail too.
    if (!initialised) return std::nullopt;
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Fc(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (!request.language.empty()) FcPatternAddString(pattern.get(), FC_LANG, Fc(request.language));
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // whatever is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr font(FcFontMatch(nullptr, pattern.get(), &result));
    // The substitutions may have added other families to the pattern, so the name is checked on
    // the font that came back, not on what was asked.
    if (!font || (exactFamily && !HasFamily(font.get(), family)) || !IsOutlineFont(font.get())) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    // A font without a stated weight counts as regular, so a bold request emboldens it.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font.get(), FC_WEIGHT, 0, &weight);
    // The path copies the file name, which belongs to the pattern and goes with it on return.
    // Asked for bold, a regular face (80) is below demibold (180) and is emboldened; a bold one
    // (200) is not.
    FontFace face{Str(file), index, request.bold && weight < FC_WEIGHT_DEMIBOLD};
    // A face of bitmaps names its one size; an outline face's match only repeats the size asked for.
    FcBool outline = FcTrue;
    double pixels = 0.0;
    if (FcPatternGetBool(font.get(), FC_OUTLINE, 0, &outline) == FcResultMatch && !outline &&
        FcPatternGetDouble(font.get(), FC_PIXEL_SIZE, 0, &pixels) == FcResultMatch && pixels > 0.0) {
        face.strikePixels = static_cast<float>(pixels);
    }
    FcBool colour = FcFalse;
    face.colour = FcPatternGetBool(font.get(), FC_COLOR, 0, &colour) == FcResultMatch && colour;
    return face;
}

}  // namespace

FontLocator::FontLocator() {
    const std::vector<std::string> latin = {"Noto Sans", "DejaVu Sans"};
    Define("sans", {latin, false, ""});
    Define("sans-bold", {latin, true, ""});
    struct ScriptFonts {
        Script script;
        std::vector<std::string> families;
        const char* language;
    };
    const ScriptFonts scripts[] = {
        {Script::Arabic, {"Noto Sans Arabic", "Noto Naskh Arabic"}, "ar"},
        {Script::Devanagari, {"Noto Sans Devanagari"}, "hi"},
        {Script::Thai, {"Noto Sans Thai", "Noto Looped Thai"}, "th"},
        // One collection holds all four CJK faces; fontconfig gives each its index.
        {Script::Japanese, {"Noto Sans CJK JP"}, "ja"},
        {Script::Korean, {"Noto Sans CJK KR"}, "ko"},
        {Script::Chinese, {"Noto Sans CJK SC"}, "zh-cn"},
    };
    // Each script gets a regular and a bold key, such as "sans/Arab" and "sans-bold/Arab", which
    // the two-argument Find relies on as its fallback.
    for (const ScriptFonts& s : scripts) {
        Define(std::string("sans/") + ScriptTag(s.script), {s.families, false, s.language});
        Define(std::string("sans-bold/") + ScriptTag(s.script), {s.families, true, s.language});
    }
    // Emoji have one weight; emboldened bitmaps smear.
    const std::string emoji = ScriptTag(Script::Emoji);
    Define("sans/" + emoji, {{"Noto Color Emoji"}, false, "und-zsye"});
    Define("sans-bold/" + emoji, {{"Noto Color Emoji"}, false, "und-zsye"});
}

// The cached answer goes first, since the key is moved from in the next step; left in place, it
// would hide the new request from Find.
void FontLocator::Define(std::string key, FontRequest request) {
    found_.erase(key);
    requests_.insert_or_assign(std::move(key), std::move(request));
}

// The families are tried strictly in order. The last try accepts a face of any family, but still
// only an outline font, and keeps the request's weight and language.
std::optional<FontFace> FontLocator::Locate(const FontRequest& request) const {
    for (const std::string& family : request.families) {
        if (auto face = Match(family, true, request)) return face;
    }
    return Match("sans-serif", false, request);
}

std::optional<FontFace> FontLocator::Find(std::string_view key) {
    if (auto it = found_.find(key); it != found_.end()) return it->second;
    std::optional<FontFace> face;
    if (auto request = requests_.find(key); request != requests_.end()) {
        face = Locate(request->second);
        if (!face) Log::Error("no usable font for font key '" + std::string(key) + "'");
    } else {
        Log::Warning("unknown font key '" + std::string(key) + "', using 'sans'");
        // This recursion is one level deep: the constructor defines "sans" and Define only adds or
        // replaces keys.
        face = Find("sans");
    }
    // The fallback is stored under the unknown key itself, and a failure as nullopt, so neither is
    // logged again on the next call.
    found_.emplace(std::string(key), face);
    return face;
}

// For a bold key "title" and Japanese text, "title/Jpan" is tried first and, if not defined,
// "sans-bold/Jpan" is used. An unknown key counts as not bold.
std::optional<FontFace> FontLocator::Find(std::string_view key, Script script) {
    if (script == Script::Latin) return Find(key);
    const std::string tag = std::string("/") + ScriptTag(script);
    std::string scriptKey = std::string(key) + tag;
    if (!requests_.contains(scriptKey)) {
        auto request = requests_.find(key);
        bool bold = request != requests_.end() && request->second.bold;
        scriptKey = (bold ? "sans-bold" : "sans") + tag;
    }
    return Find(scriptKey);
}

}  // namespace engine
