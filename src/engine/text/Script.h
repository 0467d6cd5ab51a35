// The writing systems texts are drawn in, told apart by code point, so each
// stretch of a text gets a font that has its letters (SDL_ttf has no fallback
// between fonts). Digits, spaces and punctuation belong to no script: they stay
// with the stretch around them, so "第3关" and "الرصيد 250" are one stretch each.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Latin covers the scripts the Latin fonts also draw (Cyrillic, Greek). Chinese,
// Japanese and Korean share their Han characters, so one CJK stretch takes the
// face of the language its kana or hangul show (Chinese when there are none).
// Emoji is no stretch of its own: it is the face of last resort for what the
// others lack (a player types emoji into a field).
enum class Script { Latin, Arabic, Devanagari, Thai, Japanese, Korean, Chinese, Emoji };

// The ISO 15924 tag: "Latn", "Arab", "Deva", "Thai", "Jpan", "Kore", "Hans", "Zsye".
const char* ScriptTag(Script script);

bool IsRightToLeft(Script script);

struct ScriptRun {
    Script script;
    std::string text;
};

// Splits UTF-8 text into stretches of one script, in logical order. Text made
// only of neutral characters is one Latin stretch; malformed bytes stay where
// they are, in the stretch around them. In a right-to-left paragraph the
// spaces between a left-to-right stretch and the right-to-left one after it
// go with the latter, which draws them between the two ("على EGP1 لمجرد").
std::vector<ScriptRun> SplitScripts(std::string_view text, bool rightToLeftParagraph = false);

// A script's font may lack some neutral characters (Noto Sans Thai has no full
// stop, Noto Sans Arabic no ellipsis): those move to Latin stretches of their
// own, to be drawn in the Latin face. Letters never lack a glyph, so a split
// never falls inside a joined Arabic word, and a right-to-left paragraph
// places the stretches from the right as usual. What the Latin face lacks too
// (symbols such as "≈", which a Thai amount "≈ 0.5฿" holds) goes to the
// Japanese face of the CJK collection, which has them; what that lacks too, to
// the emoji face. A character goes whole, with its marks (an emoji with its skin
// tone or the emoji joined to it), to the first face that has its first code
// point, else to the first face after the stretch's own, where it shows as a
// missing glyph. `provided` says whether a script's face has a code point.
std::vector<ScriptRun> SplitByCoverage(const ScriptRun& run,
                                       const std::function<bool(Script, char32_t)>& provided);

// One code point from UTF-8 at `at`, which advances; a malformed byte is one
// character, U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

// The bytes from `at` of one character together with what sits on it or
// joins it: combining marks (Thai vowels and tone marks, Devanagari vowel
// signs, Arabic harakat), joiners, the consonant after a Devanagari virama
// (a conjunct) or after a Thai leading vowel. A text broken inside such a cluster shows
// marks on dotted circles.
std::size_t ClusterLength(std::string_view text, std::size_t at);

// The bytes of the first `count` characters of `text`, each with its
// cluster: where a text may be cut short.
std::size_t LeadingClusters(std::string_view text, std::size_t count);

// Whether a paragraph reads right to left: its first letter is right to left.
bool StartsRightToLeft(std::string_view text);

}  // namespace engine
