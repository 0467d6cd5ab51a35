/*
 * Keeps the parsed runs of a text and fills a draw command from them. Runs is the single way to
 * the parse: the plain text, the displayed text and Draw all go through it, so a change to the
 * public fields is picked up at the next use.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/text/ArabicShaper.h"
#include "engine/ui/RichText.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
    // The cheap comparisons come first, so the strings are compared only when size and colour
    // still match.
    if (parsedSize_ != fontSize || parsedColor_ != color || parsedText_ != text) {
        runs_ = ParseRichText(text, color, fontSize, shades);
        parsedText_ = text;
        parsedColor_ = color;
        parsedSize_ = fontSize;
    }
    return runs_;
}

std::string Text::PlainText() const { return engine::PlainText(Runs()); }

std::string Text::DisplayedText() const { return engine::DisplayedText(PlainText()); }

void Text::SetMeshModifier(const void* owner, std::shared_ptr<const TextMeshModifier> modifier) {
    auto given = std::find_if(meshModifiers_.begin(), meshModifiers_.end(),
                              [owner](const auto& entry) { return entry.first == owner; });
    if (given == meshModifiers_.end()) {
        // A null is not stored, so Draw hands on no empty modifiers.
        if (modifier) meshModifiers_.emplace_back(owner, std::move(modifier));
    } else if (modifier) {
        given->second = std::move(modifier);
    } else {
        meshModifiers_.erase(given);
    }
}

bool Text::Draw(const Placement& at, DrawCommand& slot) const {
    const auto& runs = Runs();
    if (runs.empty()) return false;
    TextDraw& t = Reuse<TextDraw>(slot);
    t.runs = runs;
    t.meshModifiers.clear();
    for (const auto& entry : meshModifiers_) t.meshModifiers.push_back(entry.second);
    // A mesh is faded after its modifiers have set its colours.
    t.fade = t.meshModifiers.empty() ? 1.0f : at.alpha;
    // This fades the command's own copy; fading the cached runs would compound from one draw to
    // the next.
    if (at.alpha < 1.0f && t.meshModifiers.empty()) {
        for (auto& r : t.runs) r.color = Faded(r.color, at.alpha);
    }
    t.box = at.box;
    t.scale = at.scale;
    t.font = font;
    t.hAlign = alignment.h;
    t.vAlign = alignment.v;
    t.wrap = wrap;
    t.keepEnd = keepEnd;
    t.lineSpacing = lineSpacing;
    // The outline fades with the text.
    t.outline = Faded(outlineColor, color.Alpha() * (t.meshModifiers.empty() ? at.alpha : 1.0f));
    // Run sizes stay in node units beside t.scale, but the outline is scaled here: a width of 2 at
    // scale 1.5 becomes 3.
    t.outlineWidth = outlineWidth * at.scale;
    return true;
}

}  // namespace engine
