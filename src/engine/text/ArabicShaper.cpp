/*
 * Rewrites logical-order text as the string drawn from left to right. DisplayedText takes the
 * lines one by one, cuts each into script runs, puts the runs in reading order and sends the
 * right-to-left ones through ShapeArabic. ShapeArabic runs FriBidi's stages over parallel arrays
 * with one entry per code point, so each stage depends on the results of those before it. Nothing
 * is kept between calls.
 */
#include "engine/text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/text/Script.h"

namespace engine {

namespace {

// The لا ligature leaves this placeholder where its second letter was.
constexpr FriBidiChar kLigaturePlaceholder = 0xFEFF;

}  // namespace

std::string ShapeArabic(std::string_view text) {
    if (text.empty()) return {};
    // A code point takes at least one byte, so one slot per byte is enough; the resize below cuts
    // the array to what was decoded.
    std::vector<FriBidiChar> chars(text.size());
    FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                        static_cast<FriBidiStrIndex>(text.size()), chars.data());
    chars.resize(static_cast<std::size_t>(length));
    if (chars.empty()) return {};

    // FriBidi 1.0.8's log2vis takes no flags, so its steps are run one by one.
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> joining(chars.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // Zero means FriBidi failed, and the text then goes back unshaped.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        return std::string(text);
    }
    fribidi_get_joining_types(chars.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES |
                               FRIBIDI_FLAG_SHAPE_ARAB_LIGA | FRIBIDI_FLAG_REORDER_NSM;
    fribidi_shape(flags, levels.data(), length, joining.data(), chars.data());
    // Reordering comes after shaping because joining looks at logical neighbours.
    if (fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), chars.data(), nullptr) == 0) {
        return std::string(text);
    }
    // Removed last, since the levels are matched to characters by position until the reorder is
    // done.
    chars.erase(std::remove(chars.begin(), chars.end(), kLigaturePlaceholder), chars.end());

    // At most four bytes per character, plus the terminator fribidi writes.
    std::string shaped(chars.size() * 4 + 1, '\0');
    FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars.data(),
                                                       static_cast<FriBidiStrIndex>(chars.size()), shaped.data());
    shaped.resize(static_cast<std::size_t>(bytes));
    return shaped;
}

std::string DisplayedText(std::string_view text) {
    std::string shown;
    // The bound is inclusive: for "a\n" a second pass handles the empty last line and leaves
    // through the break.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        std::vector<ScriptRun> runs = SplitScripts(line);
        if (StartsRightToLeft(line)) std::reverse(runs.begin(), runs.end());
        for (const ScriptRun& run : runs) shown += IsRightToLeft(run.script) ? ShapeArabic(run.text) : run.text;
        if (end == text.size()) break;
        shown += '\n';
        start = end + 1;
    }
    return shown;
}

}  // namespace engine
