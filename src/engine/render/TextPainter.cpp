#include "engine/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/text/ArabicShaper.h"

namespace engine {

namespace {

// A font is open once per face and script, and set to the size and outline a
// text needs before each use (SDL_ttf changes them in place): a CJK face holds
// megabytes of tables, which a font per size held again for each size. Enough
// for every face and script of a screen.
constexpr std::size_t kMaxFonts = 24;
constexpr int kMaxPixels = 2048;
constexpr std::size_t kMaxShapedTexts = 256;

constexpr std::size_t kMaxWidths = 1024;

constexpr std::size_t kScriptCount = static_cast<std::size_t>(Script::Emoji) + 1;

// A rendered text is a texture of its whole width: one line of 60,000
// characters took 300 MB. A piece wider than this many pixels (wider than
// any screen's canvas) is drawn in stretches of kStretchCharacters, and only
// the stretches that land on the target are rendered.
constexpr float kMaxPiecePixels = 2048.0f;
constexpr std::size_t kStretchCharacters = 48;

// How wide a piece of a run is in the run's font.
using RunWidth = std::function<float(std::size_t run, const std::string& text)>;

// The metrics of a run's font at the run's size.
using RunMetrics = std::function<FontMetrics(std::size_t run)>;

class TtfMeasurer final : public TextMeasurer {
public:
    TtfMeasurer(RunMetrics metrics, RunWidth width) : metrics_(std::move(metrics)), width_(std::move(width)) {}
    float Width(std::size_t run, const std::string& text) override { return width_(run, text); }
    FontMetrics Metrics(std::size_t run) override { return metrics_(run); }

private:
    RunMetrics metrics_;
    RunWidth width_;
};

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t Rgb(Color c) { return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; }

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, SoftwareCanvas* canvas, std::size_t maxTextures,
                         std::size_t maxBytes)
    : renderer_(renderer),
      canvas_(canvas),
      bakeColours_(canvas != nullptr),
      fonts_(kMaxFonts, std::numeric_limits<std::size_t>::max()),
      textures_(maxTextures, maxBytes),
      shaped_(kMaxShapedTexts, std::numeric_limits<std::size_t>::max()),
      widths_(kMaxWidths, std::numeric_limits<std::size_t>::max()) {}

std::size_t TextPainter::FontFileBytes() const {
    // Asked at every window frame with the renderer's stats: a few files, a few fonts, nothing allocated.
    std::size_t bytes = 0;
    for (const auto& [file, data] : files_) {
        bool read = false;
        fonts_.ForEach([&](const FontKey& key, const OpenFont&) {
            read = read || faces_[static_cast<std::size_t>(key.face)].data == data;
        });
        if (read) bytes += data->size();
    }
    return bytes;
}

void TextPainter::ForgetUnusedSince(const Moment& moment) {
    textures_.ForgetUsedBefore(moment.textures);
    fonts_.ForgetUsedBefore(moment.fonts);
    shaped_.ForgetUsedBefore(moment.shaped);
    // A file stays mapped once read, but what its fonts read of it goes back:
    // the CJK collection's glyphs for texts no longer shown, or the whole of
    // what a closed dialog's "≈" needed. The drawn texts are kept as textures;
    // a new one reads the pages it needs again, from the system's file cache.
    for (const auto& [file, data] : files_) {
        if (data) data->ReleasePages();
    }
}

TextPainter::FontData TextPainter::ReadFile(const std::filesystem::path& file) {
    if (auto known = files_.find(file); known != files_.end()) return known->second;
    FontData data = MappedFile::Open(file);
    if (!data) Log::Error("font unreadable: " + file.string());
    return files_.emplace(file, std::move(data)).first->second;
}

int TextPainter::FaceId(const std::string& fontKey, Script script) {
    std::optional<FontFace> face = locator_.Find(fontKey, script);
    if (!face) return -1;
    auto known = std::find_if(faces_.begin(), faces_.end(), [&](const Face& f) { return f.face == *face; });
    if (known == faces_.end()) known = faces_.insert(faces_.end(), {*face, ReadFile(face->file)});
    return known->data ? static_cast<int>(known - faces_.begin()) : -1;
}

TTF_Font* TextPainter::Font(const FontKey& key) {
    const FontKey faceKey{key.face, 0, 0, key.script};
    if (OpenFont* open = fonts_.Find(faceKey)) {
        if (open->pixels != key.pixels) {
            if (TTF_SetFontSize(open->font.get(), key.pixels) != 0) {
                Log::Error(std::string("font size could not be set: ") + TTF_GetError());
                return nullptr;
            }
            open->pixels = key.pixels;
        }
        if (open->outline != key.outline) {
            TTF_SetFontOutline(open->font.get(), key.outline);
            open->outline = key.outline;
        }
        return open->font.get();
    }
    const Face& face = faces_[static_cast<std::size_t>(key.face)];
    SDL_RWops* data = SDL_RWFromConstMem(face.data->data(), static_cast<int>(face.data->size()));
    FontPtr font(TTF_OpenFontIndexRW(data, 1, key.pixels, face.face.index));
    if (!font) {
        Log::Error("font could not be opened: " + face.face.file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (face.face.embolden) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_SetFontOutline(font.get(), key.outline);
    // Without the script HarfBuzz places Devanagari vowel signs and conjuncts
    // wrongly. Arabic arrives shaped already and is drawn as it comes.
    if (key.script == Script::Devanagari || key.script == Script::Thai) {
        TTF_SetFontScriptName(font.get(), ScriptTag(key.script));
    }
    return fonts_.Insert(faceKey, {std::move(font), key.pixels, key.outline}, 1).font.get();
}

float TextPainter::DrawnScale(const FontKey& key) const {
    const float strike = faces_[static_cast<std::size_t>(key.face)].face.strikePixels;
    return strike > 0.0f ? static_cast<float>(key.pixels) / strike : 1.0f;
}

float TextPainter::Width(const FontKey& key, const std::string& text) {
    TextKey measured{key, 0, text};
    if (const float* known = widths_.Find(measured)) return *known;
    int w = 0;
    int h = 0;
    if (TTF_Font* font = Font(key)) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return widths_.Insert(measured, static_cast<float>(w) * DrawnScale(key), 1);
}

FontMetrics TextPainter::Metrics(const FontKey& key) {
    TTF_Font* font = Font(key);
    if (!font) return {};
    const float scale = DrawnScale(key);
    return {static_cast<float>(TTF_FontAscent(font)) * scale, static_cast<float>(TTF_FontLineSkip(font)) * scale};
}

const std::string& TextPainter::Shaped(const std::string& text) {
    if (const std::string* known = shaped_.Find(text)) return *known;
    return shaped_.Insert(text, ShapeArabic(text), 1);
}

const TextPainter::TextTexture* TextPainter::Render(const TextKey& key) {
    if (TextTexture* known = textures_.Find(key)) return known;
    TextTexture made;
    if (TTF_Font* font = Font(key.font)) {
        SDL_Color colour{static_cast<Uint8>(key.colour >> 16), static_cast<Uint8>(key.colour >> 8),
                         static_cast<Uint8>(key.colour), 255};
        SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), colour));
        if (surface) {
            made.texture.reset(canvas_ ? SoftwareCanvas::ReadableTexture(renderer_, *surface)
                                       : SDL_CreateTextureFromSurface(renderer_, surface.get()));
            made.w = surface->w;
            made.h = surface->h;
        }
        // A failed text is remembered too, so it is reported once, not every frame.
        if (!made.texture) Log::Error("text could not be rendered: \"" + key.text + "\": " + TTF_GetError());
    }
    // With room for its rows' visible runs, should it be blended.
    std::size_t bytes = static_cast<std::size_t>(made.w) * static_cast<std::size_t>(made.h) * 4 +
                        (canvas_ ? static_cast<std::size_t>(made.h) * sizeof(RowExtent) : 0);
    return &textures_.Insert(key, std::move(made), bytes);
}

const std::string& TextPainter::Drawn(const Laid& laid, std::size_t run, const std::string& text) {
    return IsRightToLeft(laid.scripts[run]) ? Shaped(text) : text;
}

bool TextPainter::Lay(const TextDraw& text, float pixelScale, Vec2 size, Laid& out) {
    // Each style run is split by script and by what the script's font has;
    // the layout sees the stretches as runs.
    std::string plain;
    auto fontFor = [&](Script script, float runSize) -> std::pair<FontKey, TTF_Font*> {
        int pixels = std::clamp(static_cast<int>(std::lround(runSize * pixelScale)), 1, kMaxPixels);
        FontKey key{FaceId(text.font, script), pixels, 0, script};
        return {key, key.face < 0 ? nullptr : Font(key)};
    };
    for (const TextRun& run : text.runs) plain += run.text;
    const bool rightToLeft = StartsRightToLeft(plain);
    for (const TextRun& run : text.runs) {
        for (const ScriptRun& stretch : SplitScripts(run.text, rightToLeft)) {
            // The faces a stretch asks, each found once: most stretches ask only their own.
            std::array<std::optional<TTF_Font*>, kScriptCount> asked;
            auto scriptFont = [&](Script script) {
                auto& font = asked[static_cast<std::size_t>(script)];
                if (!font) font = fontFor(script, run.size).second;
                return *font;
            };
            if (!scriptFont(stretch.script)) return false;
            auto provided = [&](Script script, char32_t c) {
                TTF_Font* font = scriptFont(script);
                return font && TTF_GlyphIsProvided32(font, c) != 0;
            };
            for (ScriptRun& piece : SplitByCoverage(stretch, provided)) {
                if (piece.script != stretch.script) CountMissing(piece, provided, run.text);
                auto [key, font] = fontFor(piece.script, run.size);
                if (!font) return false;
                out.runs.push_back({std::move(piece.text), run.color, run.size});
                out.scripts.push_back(piece.script);
                out.keys.push_back(key);
            }
        }
    }
    if (out.runs.empty()) return false;
    TtfMeasurer measurer([&](std::size_t run) { return Metrics(out.keys[run]); },
                         [&](std::size_t run, const std::string& piece) {
                             return Width(out.keys[run], Drawn(out, run, piece));
                         });
    const TextBlock block{size, text.wrap, text.hAlign, text.vAlign, text.lineSpacing, rightToLeft, text.keepEnd};
    out.layout = LayOutText(out.runs, block, measurer);
    return true;
}

void TextPainter::CountMissing(const ScriptRun& piece, const std::function<bool(Script, char32_t)>& provided,
                               const std::string& text) {
    for (std::size_t at = 0; at < piece.text.size();) {
        const char32_t c = NextCodepoint(piece.text, at);
        if (c == U'\n' || provided(piece.script, c)) continue;
        ++missingGlyphs_;
        // Texts are laid out again every frame while they move: each character is told once.
        if (!missingLogged_.insert(c).second) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        Log::Warning(std::string("no font has ") + code + ", shown as a box in \"" + text + "\"");
    }
}

TextLayout TextPainter::Measure(const TextDraw& text) {
    Laid laid;
    if (!Lay(text, text.scale, text.box.size, laid)) return {};
    return laid.layout;
}

void TextPainter::Draw(const TextDraw& text, const Letterbox& placement) {
    if (text.runs.empty()) return;
    // Fonts come in half-octave steps of the node's scale, from half size up;
    // the rest of the scale stretches the rendered pieces. A text that pops
    // from 0 to 1.2 then opens four font sizes instead of one per frame (a CJK
    // face costs megabytes).
    const float fontScale = SnappedScale(text.scale);
    const float stretch = fontScale > 0.0f ? text.scale / fontScale : 1.0f;
    Vec2 centre = placement.ToTarget(text.box.center);
    Vec2 size = text.box.size * (placement.scale / stretch);  // the box in the font's pixels
    Vec2 topLeft = size * -0.5f;
    float pixelScale = fontScale * placement.scale;
    int outline = text.outline.a > 0 && text.outlineWidth > 0.0f
                      ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * pixelScale)))
                      : 0;
    Laid laid;
    if (!Lay(text, pixelScale, size, laid)) return;
    if (!text.meshModifiers.empty()) {
        DrawMesh(text, laid, topLeft, {centre, pixelScale, stretch, text.box.angle, outline});
        return;
    }

    auto place = [&](Vec2 at) { return centre + at * stretch; };
    int targetWidth = 0;
    int targetHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
    // Whether a stretch this wide at `at` lands on the target (a turned text is drawn whole).
    auto onTarget = [&](Vec2 at, float width) {
        if (text.box.angle != 0.0f) return true;
        const float left = place(at).x - static_cast<float>(outline) * stretch;
        return left < static_cast<float>(targetWidth) && left + (width + 2.0f * static_cast<float>(outline)) * stretch > 0.0f;
    };
    for (TextPiece& piece : laid.layout.pieces) {
        if (IsBlank(piece.text)) continue;
        const TextRun& run = laid.runs[piece.run];
        const FontKey fill = laid.keys[piece.run];
        // Colour glyphs keep their own colours, take only the text's fading and go without an outline.
        const bool colourFace = faces_[static_cast<std::size_t>(fill.face)].face.colour;
        auto rendered = [&](Color color) { return bakeColours_ && !colourFace ? Rgb(color) : kWhite; };
        const float scale = stretch * DrawnScale(fill);
        std::vector<Stretch> parts = Stretches(fill, Drawn(laid, piece.run, piece.text), piece.width);
        for (Stretch& part : parts) {
            const Vec2 at = topLeft + piece.topLeft + Vec2{part.x, 0.0f};
            if (IsBlank(part.text) || !onTarget(at, parts.size() == 1 ? piece.width : Width(fill, part.text))) continue;
            TextKey key{{fill.face, fill.pixels, colourFace ? 0 : outline, fill.script}, rendered(text.outline),
                        std::move(part.text)};
            if (key.font.outline > 0) {
                Color color = text.outline;
                color.a = static_cast<std::uint8_t>((color.a * run.color.a + 127) / 255);
                Paint(*Render(key), place(at - Vec2{static_cast<float>(outline), static_cast<float>(outline)}), scale,
                      color, text, centre);
            }
            key.font.outline = 0;
            key.colour = rendered(run.color);
            Paint(*Render(key), place(at), scale, colourFace ? Color{255, 255, 255, run.color.a} : run.color, text,
                  centre);
        }
    }
}

std::vector<TextPainter::Stretch> TextPainter::Stretches(const FontKey& key, const std::string& drawn, float width) {
    if (width <= kMaxPiecePixels) return {{0.0f, drawn}};
    std::vector<Stretch> stretches;
    float x = 0.0f;
    for (std::size_t at = 0; at < drawn.size();) {
        const std::size_t from = at;
        at += LeadingClusters(std::string_view(drawn).substr(from), kStretchCharacters);
        stretches.push_back({x, drawn.substr(from, at - from)});
        x += Width(key, stretches.back().text);
    }
    return stretches;
}

namespace {

// One character's quad as the mesh has it (TextMesh.h), from its corners.
void AddQuad(std::vector<TextVertex>& out, Vec2 topLeft, Vec2 bottomRight, Color color) {
    const Vec2 topRight{bottomRight.x, topLeft.y};
    const Vec2 bottomLeft{topLeft.x, bottomRight.y};
    for (Vec2 corner : {topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft}) out.push_back({corner, color});
}

// Whether a character's six vertices are still an upright rectangle of one colour (only moved): then it can be
// drawn as a copy of its part of the texture.
bool IsPlainQuad(const TextVertex* v) {
    const Color c = v[0].color;
    for (int i = 1; i < 6; ++i) {
        if (v[i].color != c) return false;
    }
    return v[1].position.y == v[0].position.y && v[2].position.x == v[1].position.x &&
           v[4].position.y == v[2].position.y && v[4].position.x == v[0].position.x && v[3] == v[2] && v[5] == v[0];
}

}  // namespace

void TextPainter::DrawMesh(const TextDraw& text, const Laid& laid, Vec2 topLeft, const MeshPlace& place) {
    // A piece's textures, looked up again as it is drawn: an earlier lookup may have been evicted since.
    struct Piece {
        TextKey fill;
        std::optional<TextKey> outline;
        std::size_t from = 0, to = 0;  // its characters
    };
    // Where a character takes its pixels from its piece's texture, in the texture's pixels.
    struct Part {
        float u0 = 0, u1 = 0;
    };
    std::vector<Piece> pieces;
    TextMesh mesh;
    std::vector<Part> fills;
    std::vector<TextVertex> outlineQuads;  // the outline's quad of each character, where the fill's is
    std::vector<Part> outlines;
    const float toNode = 1.0f / place.pixelScale;
    for (const TextPiece& piece : laid.layout.pieces) {
        const TextRun& run = laid.runs[piece.run];
        const FontKey fill = laid.keys[piece.run];
        const bool colourFace = faces_[static_cast<std::size_t>(fill.face)].face.colour;
        const int outline = colourFace ? 0 : place.outline;
        const float o = static_cast<float>(outline);
        const float ds = DrawnScale(fill);
        const std::string& drawn = Drawn(laid, piece.run, piece.text);
        const bool blank = IsBlank(drawn);
        Piece made{{{fill.face, fill.pixels, 0, fill.script}, kWhite, blank ? std::string() : drawn}, std::nullopt,
                   fills.size(), fills.size()};
        // Rendered white: the vertices carry the colours. Only its size is kept: a later lookup may evict it.
        const TextTexture* texture = blank ? nullptr : Render(made.fill);
        const bool rendered = texture != nullptr;
        const float textureW = rendered ? static_cast<float>(texture->w) : 0.0f;
        const float textureH = rendered ? static_cast<float>(texture->h) : 0.0f;
        int outlinedW = 0;
        int outlinedH = 0;
        if (!blank && outline > 0) {
            made.outline = TextKey{{fill.face, fill.pixels, outline, fill.script}, kWhite, drawn};
            const TextTexture* outlined = Render(*made.outline);
            outlinedW = outlined->w;
            outlinedH = outlined->h;
        }
        Vec2 at = topLeft + piece.topLeft;
        // Upright and unstretched at whole pixels, as Draw places it, so the glyphs stay sharp.
        if (place.angle == 0.0f && place.stretch == 1.0f) {
            at = Vec2{std::round(place.centre.x + at.x), std::round(place.centre.y + at.y)} - place.centre;
        }
        const float height = rendered ? textureH * ds : Metrics(fill).lineSkip;
        const float fullWidth = rendered ? textureW * ds : piece.width;
        const Color colour = colourFace ? Color{255, 255, 255, run.color.a} : run.color;
        Color outlineColour = text.outline;
        outlineColour.a = static_cast<std::uint8_t>((outlineColour.a * run.color.a + 127) / 255);
        for (std::size_t from = 0; from < drawn.size();) {
            const std::size_t to = from + std::max<std::size_t>(1, ClusterLength(drawn, from));
            const bool first = from == 0;
            const bool last = to >= drawn.size();
            const float x0 = first ? 0.0f : Width(fill, drawn.substr(0, from));
            const float x1 = last ? fullWidth : Width(fill, drawn.substr(0, to));
            AddQuad(mesh.vertices, (at + Vec2{x0, 0.0f}) * toNode, (at + Vec2{x1, height}) * toNode, colour);
            fills.push_back({x0 / ds, x1 / ds});
            if (made.outline) {
                // The outline's texture is `o` wider on each side: its characters share it out without overlap.
                const float u0 = first ? 0.0f : x0 + o;
                const float u1 = last ? static_cast<float>(outlinedW) : x1 + o;
                const Vec2 origin = at - Vec2{o, o};
                AddQuad(outlineQuads, (origin + Vec2{u0, 0.0f}) * toNode,
                        (origin + Vec2{u1, static_cast<float>(outlinedH)}) * toNode, outlineColour);
                outlines.push_back({u0, u1});
            } else {
                AddQuad(outlineQuads, {}, {}, Color::Clear());
                outlines.push_back({});
            }
            from = to;
        }
        made.to = fills.size();
        pieces.push_back(std::move(made));
    }
    const std::vector<TextVertex> laidOut = mesh.vertices;
    for (const auto& modifier : text.meshModifiers) modifier->ModifyMesh(mesh);
    if (mesh.vertices.size() != laidOut.size()) {
        // Drawn every frame: told once.
        if (!toldVertexCount_) Log::Error("a text mesh modifier changed the number of vertices; the text is drawn as laid out");
        toldVertexCount_ = true;
        mesh.vertices = laidOut;
    }
    // An outline moves as its character's fill does, and keeps its own colour.
    for (std::size_t i = 0; i < outlineQuads.size(); ++i) {
        outlineQuads[i].position = outlineQuads[i].position + (mesh.vertices[i].position - laidOut[i].position);
    }
    const float fade = std::clamp(text.fade, 0.0f, 1.0f);
    for (auto* quads : {&outlineQuads, &mesh.vertices}) {
        for (TextVertex& v : *quads) v.color.a = static_cast<std::uint8_t>(std::lround(fade * v.color.a));
    }

    const float rad = place.angle * 0.017453292f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    const float toTarget = place.pixelScale * place.stretch;
    auto target = [&](Vec2 local) {
        const Vec2 p = local * toTarget;
        return Vec2{place.centre.x + p.x * cs - p.y * sn, place.centre.y + p.x * sn + p.y * cs};
    };
    std::vector<SDL_Vertex> batch;
    // One piece's characters: each still an upright rectangle of one colour is copied (in software, baked in
    // that colour: SDL fills triangles pixel by pixel, several times slower), the rest go in one geometry call.
    auto drawPiece = [&](const TextKey& key, const std::vector<TextVertex>& quads, const std::vector<Part>& parts,
                         std::size_t from, std::size_t to) {
        const TextTexture* texture = Render(key);
        if (!texture->texture) return;
        const auto width = static_cast<float>(texture->w);  // the pointer may not outlive a later lookup
        batch.clear();
        for (std::size_t c = from; c < to; ++c) {
            const TextVertex* v = &quads[c * TextMesh::kVerticesPerCharacter];
            const Part& part = parts[c];
            if (v[0].color.a == 0 || part.u1 <= part.u0) continue;
            if (canvas_ && place.angle == 0.0f && IsPlainQuad(v)) {
                const Color colour = v[0].color;
                TextKey baked = key;
                baked.colour = Rgb(colour);
                if (const TextTexture* copy = Render(baked); copy->texture) {
                    const int u0 = static_cast<int>(std::lround(part.u0));
                    const int u1 = static_cast<int>(std::lround(part.u1));
                    const Vec2 topLeftOnTarget = target(v[0].position);
                    const Vec2 size = target(v[2].position) - topLeftOnTarget;
                    const Vec2 whole{std::round(topLeftOnTarget.x), std::round(topLeftOnTarget.y)};
                    if (canvas_->Blend(copy->texture.get(), false, copy->visibleRows, {u0, 0, u1 - u0, copy->h},
                                       place.stretch == 1.0f ? whole : topLeftOnTarget, size, false, colour.a)) {
                        continue;
                    }
                }
            }
            for (std::size_t k = 0; k < TextMesh::kVerticesPerCharacter; ++k) {
                const bool right = k == 1 || k == 2 || k == 3;
                const bool bottom = k == 2 || k == 3 || k == 4;
                const Vec2 p = target(v[k].position);
                batch.push_back({{p.x, p.y},
                                 {v[k].color.r, v[k].color.g, v[k].color.b, v[k].color.a},
                                 {(right ? part.u1 : part.u0) / width, bottom ? 1.0f : 0.0f}});
            }
        }
        if (batch.empty()) return;
        // Looked up once more: a baked copy made above may have evicted it.
        const TextTexture* again = Render(key);
        if (again->texture) {
            SDL_RenderGeometry(renderer_, again->texture.get(), batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        }
    };
    for (const Piece& piece : pieces) {
        if (piece.outline) drawPiece(*piece.outline, outlineQuads, outlines, piece.from, piece.to);
    }
    for (const Piece& piece : pieces) {
        if (!piece.fill.text.empty()) drawPiece(piece.fill, mesh.vertices, fills, piece.from, piece.to);
    }
}

float TextPainter::SnappedScale(float scale) {
    if (!(scale > 0.0f)) return 0.0f;
    if (scale == 1.0f) return 1.0f;
    // Smaller texts only pass by (a pop from nothing) and shrink the half-size font.
    return std::max(0.5f, std::exp2(std::round(std::log2(scale) * 2.0f) / 2.0f));
}

void TextPainter::Paint(const TextTexture& piece, Vec2 at, float stretch, Color color, const TextDraw& text,
                        Vec2 centre) {
    if (!piece.texture) return;
    if (bakeColours_) color = {255, 255, 255, color.a};
    const bool upright = text.box.angle == 0.0f;
    // Unstretched and upright: whole pixels, so the glyphs stay sharp.
    const bool whole = upright && stretch == 1.0f;
    // In software a popping or fading text is drawn as pictures are (SDL's own blits are slow at it).
    if (canvas_ && upright && (!whole || color.a != 255)) {
        Vec2 topLeft = whole ? Vec2{std::round(at.x), std::round(at.y)} : at;
        Vec2 size{static_cast<float>(piece.w) * stretch, static_cast<float>(piece.h) * stretch};
        if (canvas_->Blend(piece.texture.get(), false, piece.visibleRows, {0, 0, piece.w, piece.h}, topLeft, size, false,
                           color.a)) return;
    }
    SDL_SetTextureColorMod(piece.texture.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(piece.texture.get(), color.a);
    if (whole) {
        SDL_Rect dst{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), piece.w, piece.h};
        SDL_RenderCopy(renderer_, piece.texture.get(), nullptr, &dst);
        return;
    }
    SDL_FRect fdst{at.x, at.y, static_cast<float>(piece.w) * stretch, static_cast<float>(piece.h) * stretch};
    if (upright) {
        SDL_RenderCopyF(renderer_, piece.texture.get(), nullptr, &fdst);
        return;
    }
    SDL_FPoint pivot{centre.x - fdst.x, centre.y - fdst.y};
    SDL_RenderCopyExF(renderer_, piece.texture.get(), nullptr, &fdst, text.box.angle, &pivot, SDL_FLIP_NONE);
}

}  // namespace engine
