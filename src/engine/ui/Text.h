// A text in its node's rectangle: rich-text runs (see RichText.h) in one font,
// aligned, optionally wrapped and outlined. Texts do not catch the pointer
// unless asked to. The runs are parsed when the text, colour or size changes,
// not every frame.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct TagShades;

struct TextAlignment {
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Middle;
};

class Text : public Graphic {
public:
    explicit Text(std::string initialText = {}) : text(std::move(initialText)) { raycastTarget = false; }

    std::string text;            // UTF-8, with rich-text tags
    std::string key;             // the string-table key the layout's text came from; empty: a literal
    float fontSize = 32.0f;      // node units (canvas pixels at scale 1)
    std::string font = "sans";   // "sans", "sans-bold"
    TextAlignment alignment;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;   // node units; 0 = no outline
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool keepEnd = false;        // a line wider than the box shows its end, cut at its start
    const TagShades* shades = nullptr;  // the program's shades of named tag colours; null: their HTML meanings

    const std::vector<TextRun>& Runs() const;
    // What the text displays, tags removed.
    std::string PlainText() const;
    // The plain text as drawn, left to right: right-to-left stretches shaped
    // and in visual order (see ArabicShaper.h).
    std::string DisplayedText() const;

    bool Draw(const Placement& at, DrawCommand& slot) const override;

    // The modifier of the text's character mesh that `owner` (an effect) gives, replacing the one it gave
    // before; null takes it away. Modifiers apply in the order their owners first gave one.
    void SetMeshModifier(const void* owner, std::shared_ptr<const TextMeshModifier> modifier);
    bool HasMeshModifiers() const { return !meshModifiers_.empty(); }

private:
    std::vector<std::pair<const void*, std::shared_ptr<const TextMeshModifier>>> meshModifiers_;
    // A cache of the parse, keyed on what it depends on.
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable Color parsedColor_;
    mutable float parsedSize_ = -1.0f;
};

}  // namespace engine
