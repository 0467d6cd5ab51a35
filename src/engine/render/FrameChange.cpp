#include "engine/render/FrameChange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/AreaMerge.h"

namespace engine {

namespace {

// Below these a change is not worth a frame of its own: a pixel and a half of
// movement, about 5 % of a colour channel, three degrees, 1 % of a fill. A slow
// turn (a light that spins once in ten seconds) is then drawn at about 12
// frames a second, which turns it smoothly enough; faster turns at every frame.
constexpr float kPixels = 1.5f;
constexpr int kColourLevels = 12;
constexpr float kDegrees = 3.0f;
constexpr float kFill = 0.01f;
constexpr float kFade = 0.05f;

struct Tolerance {
    float pixelsPerUnit;

    bool Close(float a, float b, float limit) const { return std::fabs(a - b) < limit; }
    bool Close(Vec2 a, Vec2 b) const {
        return Close(a.x * pixelsPerUnit, b.x * pixelsPerUnit, kPixels) &&
               Close(a.y * pixelsPerUnit, b.y * pixelsPerUnit, kPixels);
    }
    static bool Close(Color a, Color b) {
        auto near = [](int x, int y) { return std::abs(x - y) < kColourLevels; };
        return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
    }
    bool Close(const DrawBox& a, const DrawBox& b) const {
        return Close(a.center, b.center) && Close(a.size, b.size) && Close(a.angle, b.angle, kDegrees);
    }

    bool Slight(const SpriteDraw& a, const SpriteDraw& b) const {
        return a.sprite == b.sprite && a.flipX == b.flipX && a.fill == b.fill && a.fillOrigin == b.fillOrigin &&
               a.fillClockwise == b.fillClockwise && Close(a.fillAmount, b.fillAmount, kFill) && Close(a.box, b.box) &&
               Close(a.color, b.color);
    }
    // A text's glyphs, font and layout must match; its box, scale and colours may drift.
    bool Slight(const TextDraw& a, const TextDraw& b) const {
        if (a.runs.size() != b.runs.size() || a.font != b.font || a.hAlign != b.hAlign || a.vAlign != b.vAlign ||
            a.wrap != b.wrap || a.lineSpacing != b.lineSpacing || a.outlineWidth != b.outlineWidth ||
            a.meshModifiers != b.meshModifiers || !Close(a.fade, b.fade, kFade)) {
            return false;
        }
        for (std::size_t i = 0; i < a.runs.size(); ++i) {
            if (a.runs[i].text != b.runs[i].text || a.runs[i].size != b.runs[i].size ||
                !Close(a.runs[i].color, b.runs[i].color)) {
                return false;
            }
        }
        float largest = 0.0f;
        for (const TextRun& run : a.runs) largest = std::max(largest, run.size);
        return Close(a.box, b.box) && Close(a.scale * largest * pixelsPerUnit, b.scale * largest * pixelsPerUnit, kPixels) &&
               Close(a.outline, b.outline);
    }
    bool Slight(const DrawCommand& a, const DrawCommand& b) const {
        if (a.index() != b.index()) return false;
        if (const auto* sprite = std::get_if<SpriteDraw>(&a)) return Slight(*sprite, std::get<SpriteDraw>(b));
        return Slight(std::get<TextDraw>(a), std::get<TextDraw>(b));
    }
};

}  // namespace

FrameChange CompareFrames(const DrawList& shown, const DrawList& next, float pixelsPerUnit) {
    if (shown == next) return FrameChange::None;
    if (shown.clear != next.clear || shown.commands.size() != next.commands.size()) return FrameChange::Visible;
    Tolerance tolerance{pixelsPerUnit};
    for (std::size_t i = 0; i < shown.commands.size(); ++i) {
        if (shown.commands[i] == next.commands[i]) continue;
        if (!tolerance.Slight(shown.commands[i], next.commands[i])) return FrameChange::Visible;
    }
    return FrameChange::Slight;
}

namespace {

// Where a text's glyphs may reach: no glyph is wider than its em or an em and
// a half tall, so the box grown by the whole text's width and its lines' height
// (and what its mesh's effects may move) holds them whatever the alignment.
CanvasRect TextReach(const TextDraw& text) {
    float em = 0.0f;
    std::size_t bytes = 0;
    std::size_t lines = 1;
    for (const TextRun& run : text.runs) {
        em = std::max(em, run.size * text.scale);
        bytes += run.text.size();
        lines += static_cast<std::size_t>(std::count(run.text.begin(), run.text.end(), '\n'));
    }
    float margin = text.outlineWidth * text.scale;
    // Effects on its characters move them by at most their reach.
    for (const auto& modifier : text.meshModifiers) margin += modifier->Reach() * text.scale;
    Vec2 grow{static_cast<float>(bytes) * em + margin,
              static_cast<float>(lines) * em * 1.5f * std::max(1.0f, text.lineSpacing) + margin};
    CanvasRect box = Bounds(text.box);
    return {box.min - grow, box.max + grow};
}

}  // namespace

CanvasRect Reach(const DrawCommand& command) {
    if (const auto* sprite = std::get_if<SpriteDraw>(&command)) return Bounds(sprite->box);
    return TextReach(std::get<TextDraw>(command));
}

std::optional<std::vector<CanvasRect>> ChangedAreas(const DrawList& shown, const DrawList& next, float pixelsPerUnit,
                                                    DrawList& onScreen, const ReachOfCommand& reach) {
    onScreen = next;
    if (shown.clear != next.clear || shown.commands.size() != next.commands.size()) return std::nullopt;
    Tolerance tolerance{pixelsPerUnit};
    std::vector<CanvasRect> reaches;
    for (std::size_t i = 0; i < shown.commands.size(); ++i) {
        if (shown.commands[i] == next.commands[i]) continue;
        if (tolerance.Slight(shown.commands[i], next.commands[i])) {
            onScreen.commands[i] = shown.commands[i];
        } else {
            reaches.push_back(reach(shown.commands[i]).Union(reach(next.commands[i])));
        }
    }
    return MergeAreas(reaches);
}

}  // namespace engine
