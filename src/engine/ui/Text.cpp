#include "engine/ui/Text.h"

#include "engine/text/ArabicShaper.h"
#include "engine/ui/RichText.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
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

bool Text::Draw(const Placement& at, DrawCommand& slot) const {
    const auto& runs = Runs();
    if (runs.empty()) return false;
    TextDraw& t = Reuse<TextDraw>(slot);
    t.runs = runs;
    if (at.alpha < 1.0f) {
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
    t.outline = Faded(outlineColor, color.Alpha() * at.alpha);
    t.outlineWidth = outlineWidth * at.scale;
    return true;
}

}  // namespace engine
