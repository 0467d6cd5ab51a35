// The Arabic text shaper: turns a right-to-left stretch of text in logical order
// (as texts are written and stored) into what SDL_ttf draws left to right:
// letters in their joined presentation forms (initial, medial, final, the لا
// ligature) in visual order, with digits and Latin words kept in reading order.
// Game texts stay in logical order; the renderer shapes them as it draws.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` is one line of UTF-8 (no '\n'), read as a right-to-left paragraph.
// Malformed UTF-8 is shaped as far as it decodes.
std::string ShapeArabic(std::string_view text);

// What a text shows, line by line: each right-to-left stretch shaped, and the
// stretches of a line that starts right to left in right-to-left order. This is
// the string a reader sees from left to right.
std::string DisplayedText(std::string_view text);

}  // namespace engine
