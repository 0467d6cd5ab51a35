// The rich-text subset texts use: <color=#rrggbb>, <color=#rrggbbaa> or a
// named colour (red, green, blue, white, black, yellow), <size=N> in canvas
// pixels, nested, closed by </color> and </size>. A tag left open runs to the
// end; an unknown or malformed tag, or a closing tag with nothing to close,
// is shown literally. '\n' stays in the runs and breaks the line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// The shades a program draws named colours in instead of their HTML meanings
// (a red light enough for its dark panels), by name.
struct TagShades {
    std::vector<std::pair<std::string, Color>> names;
};

// Splits `text` into runs of one colour and size, merging neighbours of the
// same style. A tag's colour keeps the base colour's alpha on top of its own,
// so fading a text fades its coloured parts too. A name in `shades` draws in its shade.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize,
                                   const TagShades* shades = nullptr);

// The text the runs display, without tags.
std::string PlainText(const std::vector<TextRun>& runs);

}  // namespace engine
