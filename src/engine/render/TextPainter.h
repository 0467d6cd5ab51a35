// Draws TextDraw commands with SDL_ttf. Each run is split into stretches of one
// script, each drawn in its script's face (found through the FontLocator) with
// HarfBuzz told the script; right-to-left stretches go through the Arabic
// shaper, and the stretches of a right-to-left paragraph are placed from the
// right. Fonts are opened once per (face, pixel size, outline, script) from font
// data read once per file, when a text first needs them (the CJK collection is
// 19 MB), and
// rendered texts kept in an LRU cache, so a score that changes every frame
// costs one small texture per frame and no growth. As with sprites, a software
// renderer gets the colour rendered into the text (modulating is slow there);
// a GPU gets white text, tinted as it is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Letterbox.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLocator.h"
#include "engine/render/LruCache.h"
#include "engine/render/MappedFile.h"
#include "engine/render/PictureBlend.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TextLayout.h"
#include "engine/text/Script.h"

namespace engine {

class SoftwareCanvas;

class TextPainter {
public:
    // `canvas`: drawing in software, which gets the colours rendered in and
    // draws scaled or faded texts itself; null on a GPU.
    TextPainter(SDL_Renderer* renderer, SoftwareCanvas* canvas, std::size_t maxTextures, std::size_t maxBytes);

    void Draw(const TextDraw& text, const Letterbox& placement);
    // Where the text's lines land in its box at canvas size, as Draw places
    // them; for checks that a text fits. Empty when no font draws it.
    TextLayout Measure(const TextDraw& text);

    std::size_t Count() const { return textures_.Size(); }
    std::size_t Bytes() const { return textures_.Bytes(); }
    std::size_t Fonts() const { return fonts_.Size(); }
    // The characters laid out so far that no face has: each is drawn as a box.
    std::size_t MissingGlyphs() const { return missingGlyphs_; }
    // The size of the font files the open fonts read.
    std::size_t FontFileBytes() const;

    // A moment to forget from, and the forgetting of every font, text texture
    // and shaped text not used since.
    struct Moment {
        std::size_t fonts, textures, shaped;
    };
    Moment Uses() const { return {fonts_.Uses(), textures_.Uses(), shaped_.Uses()}; }
    void ForgetUnusedSince(const Moment& moment);

private:
    struct FontKey {
        int face;
        int pixels;
        int outline;
        Script script;  // what HarfBuzz shapes the text as
        bool operator==(const FontKey&) const = default;
    };
    struct TextKey {
        FontKey font;
        std::uint32_t colour;  // 0xRRGGBB rendered in; white when tinted at drawing
        std::string text;
        bool operator==(const TextKey&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const FontKey& k) const {
            return ((static_cast<std::size_t>(k.face) * 1000003u ^ static_cast<std::size_t>(k.pixels)) * 8191u ^
                    static_cast<std::size_t>(k.outline)) * 31u ^
                   static_cast<std::size_t>(k.script);
        }
        std::size_t operator()(const TextKey& k) const {
            return ((*this)(k.font) * 31u ^ k.colour) ^ std::hash<std::string>{}(k.text);
        }
    };
    struct TextTexture {
        TexturePtr texture;
        int w = 0;
        int h = 0;
        mutable std::vector<RowExtent> visibleRows;  // software: found when first blended (see SoftwareCanvas)
    };
    using FontData = std::shared_ptr<const MappedFile>;
    struct Face {
        FontFace face;
        FontData data;  // fonts are opened from their file's mapping; the faces of a collection share it
    };

    // A text split into stretches of one script and font, laid out in its box.
    struct Laid {
        std::vector<TextRun> runs;
        std::vector<Script> scripts;
        std::vector<FontKey> keys;
        TextLayout layout;
    };
    // False when a stretch has no font.
    bool Lay(const TextDraw& text, float pixelScale, Vec2 size, Laid& out);
    const std::string& Drawn(const Laid& laid, std::size_t run, const std::string& text);
    // Counts and logs the characters of `piece`, which went past its stretch's own face, that its face lacks too.
    void CountMissing(const ScriptRun& piece, const std::function<bool(Script, char32_t)>& provided,
                      const std::string& text);
    // A piece of drawn text and where it starts, in font pixels from the piece's start.
    struct Stretch {
        float x = 0.0f;
        std::string text;
    };
    // A piece's drawn text, `width` font pixels wide, in stretches narrow enough for a texture each,
    // placed one after another.
    std::vector<Stretch> Stretches(const FontKey& key, const std::string& drawn, float width);

    int FaceId(const std::string& fontKey, Script script);
    FontData ReadFile(const std::filesystem::path& file);
    const std::string& Shaped(const std::string& text);
    // The font of `key`'s face and script, set to its size and outline.
    TTF_Font* Font(const FontKey& key);
    // How much larger a text of `key` is drawn than its font renders it: 1,
    // except for a face of one bitmap size (emoji), which is scaled to the size asked for.
    float DrawnScale(const FontKey& key) const;
    // A text's width in the font of `key`, measured once: a text that pops or
    // counts is laid out again every frame.
    float Width(const FontKey& key, const std::string& text);
    FontMetrics Metrics(const FontKey& key);
    const TextTexture* Render(const TextKey& key);
    void Paint(const TextTexture& piece, Vec2 at, float stretch, Color color, const TextDraw& text, Vec2 centre);
    // Draws a laid text as a mesh of character quads that the draw's modifiers change first (TextMesh.h).
    // `at` maps a position in font pixels from the box's centre to the target.
    struct MeshPlace {
        Vec2 centre;        // the box's centre on the target
        float pixelScale;   // font pixels per node unit
        float stretch;      // target pixels per font pixel
        float angle;        // degrees clockwise
        int outline;        // font pixels; 0 = none
    };
    void DrawMesh(const TextDraw& text, const Laid& laid, Vec2 topLeft, const MeshPlace& place);
    // The scale fonts are opened at for a node scale: the nearest half-octave step, at least 0.5, 1 exactly at 1.
    static float SnappedScale(float scale);

    SDL_Renderer* renderer_;
    SoftwareCanvas* canvas_;
    std::size_t missingGlyphs_ = 0;
    bool toldVertexCount_ = false;
    std::set<char32_t> missingLogged_;
    bool bakeColours_;
    FontLocator locator_;
    std::vector<Face> faces_;
    std::map<std::filesystem::path, FontData> files_;
    struct OpenFont {
        FontPtr font;
        int pixels = 0;   // the size and outline it is set to now
        int outline = 0;
    };
    LruCache<FontKey, OpenFont, KeyHash> fonts_;  // by face and script, size and outline 0
    LruCache<TextKey, TextTexture, KeyHash> textures_;
    LruCache<std::string, std::string> shaped_;  // right-to-left texts, logical to shaped
    LruCache<TextKey, float, KeyHash> widths_;   // colour 0: widths do not depend on it
};

}  // namespace engine
