/*
 * Assigns code points to scripts by range and cuts UTF-8 text into runs meant for one font face
 * each. SplitScripts cuts by script; SplitByCoverage takes one such run and cuts it further, a
 * whole cluster at a time, by which face has the glyphs. The walks decode through NextCodepoint,
 * which moves on by at least one byte, so their loops end. Nothing is kept between calls.
 */
#include "engine/text/Script.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// nullopt for neutral characters (digits, spaces, punctuation, joiners, marks
// shared by scripts).
std::optional<Script> ScriptOf(char32_t c) {
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0xC0, 0x24F) || In(c, 0x370, 0x52F) || In(c, 0x1E00, 0x1FFF)) {
        // The multiplication and division signs sit among the accented letters of this range; they
        // fall through to neutral, so "3×4" opens no run of its own.
        if (c != 0xD7 && c != 0xF7) return Script::Latin;
    }
    if (In(c, 0x600, 0x6FF) || In(c, 0x750, 0x77F) || In(c, 0x8A0, 0x8FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFE)) {
        // Arabic's own comma, semicolon and question mark are Arabic too.
        return Script::Arabic;
    }
    if (In(c, 0x900, 0x97F) || In(c, 0xA8E0, 0xA8FF)) return Script::Devanagari;
    if (In(c, 0xE00, 0xE7F)) return Script::Thai;
    if (In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F)) return Script::Japanese;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xAC00, 0xD7AF)) return Script::Korean;
    // CJK punctuation and fullwidth forms count as Chinese rather than neutral, so they open or
    // join a CJK run; halfwidth katakana, from 0xFF66, has already returned as Japanese.
    if (In(c, 0x2E80, 0x2FDF) || In(c, 0x3000, 0x303F) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) ||
        In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFF65) || In(c, 0x20000, 0x3FFFF)) {
        return Script::Chinese;  // settled to Japanese or Korean by the stretch's kana or hangul
    }
    return std::nullopt;
}

bool IsMark(char32_t c) {
    return In(c, 0x300, 0x36F) || In(c, 0x610, 0x61A) || In(c, 0x64B, 0x65F) || c == 0x670 || In(c, 0x6D6, 0x6ED) ||
           In(c, 0x900, 0x903) || In(c, 0x93A, 0x93C) || In(c, 0x93E, 0x94F) || In(c, 0x951, 0x957) ||
           In(c, 0x962, 0x963) || c == 0xE31 || In(c, 0xE34, 0xE3A) || In(c, 0xE47, 0xE4E) || In(c, 0x200C, 0x200D) ||
           In(c, 0x20D0, 0x20FF) || In(c, 0xFE00, 0xFE0F) ||
           // Emoji skin tones and the tags of subdivision flags sit on the emoji before them.
           In(c, 0x1F3FB, 0x1F3FF) || In(c, 0xE0020, 0xE007F);
}

constexpr char32_t kVirama = 0x94D;

bool IsCjk(Script s) { return s == Script::Chinese || s == Script::Japanese || s == Script::Korean; }

}  // namespace

char32_t NextCodepoint(std::string_view s, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A stray continuation byte, or a sequence cut off by the end of the text, yields U+FFFD and
    // uses one byte, so no read passes the end.
    if (length == 1 || at + length > s.size()) {
        ++at;
        return lead < 0x80 ? lead : 0xFFFD;
    }
    // The mask leaves the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
    // gives 0xE9.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = c << 6 | (byte(at + i) & 0x3F);
    at += length;
    return c;
}

const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin: return "Latn";
        case Script::Arabic: return "Arab";
        case Script::Devanagari: return "Deva";
        case Script::Thai: return "Thai";
        case Script::Japanese: return "Jpan";
        case Script::Korean: return "Kore";
        case Script::Chinese: return "Hans";
        case Script::Emoji: return "Zsye";
    }
    return "Latn";
}

bool IsRightToLeft(Script script) { return script == Script::Arabic; }

std::vector<ScriptRun> SplitScripts(std::string_view text, bool rightToLeftParagraph) {
    std::vector<ScriptRun> runs;
    std::string neutral;  // neutral characters before the first letter
    for (std::size_t at = 0; at < text.size();) {
        std::size_t start = at;
        std::optional<Script> script = ScriptOf(NextCodepoint(text, at));
        std::string_view character = text.substr(start, at - start);
        if (!script) {
            (runs.empty() ? neutral : runs.back().text) += character;
            continue;
        }
        // Within a CJK run each kana or hangul overwrites the script, so the last one seen decides
        // for the whole run, including the Han already in it.
        if (runs.empty()) {
            runs.push_back({*script, neutral});
        } else if (IsCjk(*script) && IsCjk(runs.back().script)) {
            // Kana make a CJK stretch Japanese and hangul Korean; Han alone changes nothing.
            if (*script != Script::Chinese) runs.back().script = *script;
        } else if (*script != runs.back().script) {
            std::string spaces;
            if (rightToLeftParagraph && IsRightToLeft(*script) && !IsRightToLeft(runs.back().script)) {
                std::string& before = runs.back().text;
                // A run holds at least one letter, so something other than a space is found and
                // the run is not emptied: "EGP1 " gives kept = 4, and its one space opens the
                // Arabic run.
                const std::size_t kept = before.find_last_not_of(' ') + 1;
                spaces = before.substr(kept);
                before.erase(kept);
            }
            runs.push_back({*script, std::move(spaces)});
        }
        runs.back().text += character;
    }
    // Empty text gives no runs.
    if (runs.empty() && !neutral.empty()) runs.push_back({Script::Latin, neutral});
    return runs;
}

// `at` must be inside the text. A character read ahead counts only once it proves to belong, when
// `end` moves past it. In U+0915 U+094D U+0937 the virama is itself a mark and the last consonant
// follows a virama, so all 9 bytes are one cluster.
std::size_t ClusterLength(std::string_view text, std::size_t at) {
    std::size_t end = at;
    char32_t previous = NextCodepoint(text, end);
    while (end < text.size()) {
        std::size_t next = end;
        char32_t c = NextCodepoint(text, next);
        // Thai's leading vowels (เ แ โ ใ ไ) are written before the consonant they follow in speech.
        bool joinsNext = previous == kVirama || previous == 0x200D || In(previous, 0xE40, 0xE44);
        if (!IsMark(c) && !joinsNext) break;
        previous = c;
        end = next;
    }
    return end - at;
}

// A `count` above the number of clusters gives the whole length.
std::size_t LeadingClusters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) at += ClusterLength(text, at);
    return at;
}

std::vector<ScriptRun> SplitByCoverage(const ScriptRun& run,
                                       const std::function<bool(Script, char32_t)>& provided) {
    // The faces asked in turn after the stretch's own.
    std::vector<Script> fallbacks;
    // At most one of the three is the run's own script, so at least two remain and
    // fallbacks.front() below is valid; a Latin run tries Japanese, then Emoji.
    for (Script face : {Script::Latin, Script::Japanese, Script::Emoji}) {
        if (face != run.script) fallbacks.push_back(face);
    }
    std::vector<ScriptRun> runs;
    for (std::size_t at = 0; at < run.text.size();) {
        const std::size_t length = ClusterLength(run.text, at);
        std::size_t next = at;
        const char32_t c = NextCodepoint(run.text, next);
        // Line breaks are never drawn, so they need no glyph.
        Script script = run.script;
        if (c != U'\n' && !provided(run.script, c)) {
            auto face = std::find_if(fallbacks.begin(), fallbacks.end(), [&](Script f) { return provided(f, c); });
            script = face != fallbacks.end() ? *face : fallbacks.front();
        }
        // Neighbouring clusters with the same face share a run: a full stop the Thai face lacks,
        // amid Thai letters, gives Thai, Latin, Thai.
        if (runs.empty() || runs.back().script != script) runs.push_back({script, {}});
        runs.back().text.append(run.text, at, length);
        at += length;
    }
    return runs;
}

bool StartsRightToLeft(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Neutral characters are skipped, so "250" before an Arabic word still leaves the
        // paragraph right to left.
        if (std::optional<Script> script = ScriptOf(NextCodepoint(text, at))) return IsRightToLeft(*script);
    }
    return false;
}

}  // namespace engine
