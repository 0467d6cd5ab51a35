/*
 * Measures a text by laying it out unwrapped in a very wide box and taking the span its pieces
 * cover.
 */
#include "engine/ui/TextWidths.h"

#include <algorithm>
#include <limits>

#include "engine/platform/SdlSystem.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr std::size_t kMeasuredTexts = 8;  // the painter draws nothing: its text cache stays empty
constexpr float kUnbounded = 1.0e6f;
}  // namespace

// Defined here, where SdlSystem and TextPainter are complete types, as the unique_ptr members need
// for deletion.
TextWidths::TextWidths() = default;
TextWidths::~TextWidths() = default;

float TextWidths::Width(const Text& text) {
    if (!painter_) {
        sdl_ = std::make_unique<SdlSystem>();
        painter_ = std::make_unique<TextPainter>(nullptr, nullptr, kMeasuredTexts, std::numeric_limits<std::size_t>::max());
    }
    TextDraw draw;
    draw.runs = text.Runs();
    if (draw.runs.empty()) return 0.0f;
    draw.font = text.font;
    draw.wrap = false;
    draw.hAlign = HAlign::Left;
    draw.box.size = {kUnbounded, text.fontSize * 4.0f};
    // The bounds start crossed, so no pieces gives 0. Pieces at 10 and 40, 30 and 20 wide, give 60
    // - 10 = 50.
    float left = kUnbounded;
    float right = 0.0f;
    for (const TextPiece& piece : painter_->Measure(draw).pieces) {
        left = std::min(left, piece.topLeft.x);
        right = std::max(right, piece.topLeft.x + piece.width);
    }
    return right > left ? right - left : 0.0f;
}

}  // namespace engine
