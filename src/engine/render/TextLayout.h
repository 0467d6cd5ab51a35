// Lays out a text's runs in its box: lines broken at '\n' and, when wrapping,
// between words at the box width (a word longer than the box is broken between
// characters, never inside a cluster of a letter and its marks), lines aligned
// in the box; in a right-to-left block each line's runs follow each other from
// the right. Fonts are behind a measurer, so the rules are tested without any
// font file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct FontMetrics {
    float ascent = 0.0f;    // baseline below the top of a rendered line of this font
    float lineSkip = 0.0f;  // distance from one baseline to the next
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::size_t run, const std::string& text) = 0;
    virtual FontMetrics Metrics(std::size_t run) = 0;
};

struct TextBlock {
    Vec2 size;  // the box, in the same units as the measurer
    bool wrap = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    float lineSpacing = 1.0f;
    bool rightToLeft = false;  // a line's runs are placed from its right end leftwards
    // A line wider than the box loses whole characters from its start until
    // the rest fits: an input field shows the end of its text, where the caret is.
    bool keepEnd = false;
};

// One stretch of a line in one run's style, placed by its top-left corner
// relative to the box's top-left corner.
struct TextPiece {
    std::size_t run = 0;
    std::string text;
    Vec2 topLeft;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    int lineCount = 0;
    float height = 0.0f;
};

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextBlock& block, TextMeasurer& measurer);

}  // namespace engine
