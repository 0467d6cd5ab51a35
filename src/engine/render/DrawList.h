// What one frame draws, recorded by the scene and played by a backend. Drawing
// the scene only records; it changes no state (SuperTux-style canvas).
//
// Coordinates are canvas pixels of the 1080 x 1920 reference canvas, origin at
// the top-left corner, y pointing down. A backend scales them to its target.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/CanvasSize.h"
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"

namespace engine {

// How much of a picture shows, in the picture's own space: flipX mirrors the
// fill with the picture, and a radial sweep measures its angle as if the box were
// square, so a quarter always ends on a midline and an eighth on a corner.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A box on the canvas: centre, size (scale applied) and clockwise rotation.
struct DrawBox {
    Vec2 center;
    Vec2 size;
    float angle = 0.0f;
    bool operator==(const DrawBox&) const = default;
};

struct SpriteDraw {
    std::string sprite;  // resource path ("Image/star/kuai_05"); empty draws a plain colour box
    DrawBox box;
    Color color;
    bool flipX = false;               // mirrored layouts flip pictures
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;          // 0..1
    int fillOrigin = 0;               // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;        // Radial: the sweep direction as seen on screen
    bool operator==(const SpriteDraw&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A run of text with one colour and size; '\n' inside breaks the line.
struct TextRun {
    std::string text;
    Color color;
    float size = 32.0f;  // canvas pixels, before the box's scale
    bool operator==(const TextRun&) const = default;
};

struct TextDraw {
    std::vector<TextRun> runs;
    DrawBox box;
    float scale = 1.0f;          // the node's scale, applied to font sizes
    std::string font = "sans";   // font key: "sans", "sans-bold"
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;            // break lines at the box width
    bool keepEnd = false;        // a line wider than the box shows its end (see TextBlock)
    float lineSpacing = 1.0f;
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;   // canvas pixels; 0 = no outline
    // Drawn as a mesh of character quads changed by these, in order (see TextMesh.h); the runs' colours are
    // then unfaded, and `fade` multiplies every vertex's alpha after the modifiers.
    std::vector<std::shared_ptr<const TextMeshModifier>> meshModifiers;
    float fade = 1.0f;
    bool operator==(const TextDraw&) const = default;
};

using DrawCommand = std::variant<SpriteDraw, TextDraw>;

struct DrawList {
    Color clear = Color::Black();
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
    // A window backend skips presenting a frame equal to the last one.
    bool operator==(const DrawList&) const = default;
};

// A backend plays a draw list into its target (a window or an offscreen image).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const DrawList& list) = 0;
    // Writes the last rendered frame as a 1080 x 1920 PNG. False (and a log line) on failure.
    virtual bool SavePng(const std::string& path) = 0;
};

}  // namespace engine
