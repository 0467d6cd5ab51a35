// How wide a text is on one line, in node units, measured in the fonts it is
// drawn in; for game code that moves a text by its length (a scrolling line).
// The fonts open on the first measurement, with or without a renderer.
#pragma once

#include <memory>

namespace engine {

class SdlSystem;
class Text;
class TextPainter;

class TextWidths {
public:
    TextWidths();
    ~TextWidths();
    TextWidths(const TextWidths&) = delete;
    TextWidths& operator=(const TextWidths&) = delete;

    // The width of the text unwrapped; 0 for an empty text or one no font draws.
    float Width(const Text& text);

private:
    std::unique_ptr<SdlSystem> sdl_;
    std::unique_ptr<TextPainter> painter_;
};

}  // namespace engine
