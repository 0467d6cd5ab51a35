#include "engine/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

// Enough that one text's fonts (a fill and an outline font per run) never push
// each other out while it is drawn.
constexpr std::size_t kMaxFonts = 64;
constexpr int kMaxPixels = 2048;

class TtfMeasurer final : public TextMeasurer {
public:
    explicit TtfMeasurer(const std::vector<TTF_Font*>& fonts) : fonts_(fonts) {}
    float Width(std::size_t run, const std::string& text) override {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(fonts_[run], text.c_str(), &w, &h);
        return static_cast<float>(w);
    }
    FontMetrics Metrics(std::size_t run) override {
        return {static_cast<float>(TTF_FontAscent(fonts_[run])), static_cast<float>(TTF_FontLineSkip(fonts_[run]))};
    }

private:
    const std::vector<TTF_Font*>& fonts_;
};

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t Rgb(Color c) { return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; }

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, bool bakeColours, std::size_t maxTextures, std::size_t maxBytes)
    : renderer_(renderer),
      bakeColours_(bakeColours),
      fonts_(kMaxFonts, std::numeric_limits<std::size_t>::max()),
      textures_(maxTextures, maxBytes) {}

int TextPainter::FaceId(const std::string& fontKey) {
    std::optional<FontFace> face = locator_.Find(fontKey);
    if (!face) return -1;
    auto known = std::find_if(faces_.begin(), faces_.end(), [&](const Face& f) { return f.face == *face; });
    if (known != faces_.end()) return known->data.empty() ? -1 : static_cast<int>(known - faces_.begin());
    std::ifstream in(face->file, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty()) Log::Error("font unreadable: " + face->file.string());
    faces_.push_back({*face, std::move(data)});
    return faces_.back().data.empty() ? -1 : static_cast<int>(faces_.size() - 1);
}

TTF_Font* TextPainter::Font(const FontKey& key) {
    if (FontPtr* open = fonts_.Find(key)) return open->get();
    const Face& face = faces_[key.face];
    SDL_RWops* data = SDL_RWFromConstMem(face.data.data(), static_cast<int>(face.data.size()));
    FontPtr font(TTF_OpenFontIndexRW(data, 1, key.pixels, face.face.index));
    if (!font) {
        Log::Error("font could not be opened: " + face.face.file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (face.face.embolden) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_SetFontOutline(font.get(), key.outline);
    return fonts_.Insert(key, std::move(font), 1).get();
}

const TextPainter::TextTexture* TextPainter::Render(const TextKey& key) {
    if (TextTexture* known = textures_.Find(key)) return known;
    TextTexture made;
    if (TTF_Font* font = Font(key.font)) {
        SDL_Color colour{static_cast<Uint8>(key.colour >> 16), static_cast<Uint8>(key.colour >> 8),
                         static_cast<Uint8>(key.colour), 255};
        SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), colour));
        if (surface) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            made.w = surface->w;
            made.h = surface->h;
        }
        // A failed text is remembered too, so it is reported once, not every frame.
        if (!made.texture) Log::Error("text could not be rendered: \"" + key.text + "\": " + TTF_GetError());
    }
    std::size_t bytes = static_cast<std::size_t>(made.w) * static_cast<std::size_t>(made.h) * 4;
    return &textures_.Insert(key, std::move(made), bytes);
}

void TextPainter::Draw(const TextDraw& text, const Letterbox& placement) {
    if (text.runs.empty()) return;
    int face = FaceId(text.font);
    if (face < 0) return;
    Vec2 centre = placement.ToTarget(text.box.center);
    Vec2 size = text.box.size * placement.scale;
    Vec2 topLeft = centre - size * 0.5f;
    float pixelScale = text.scale * placement.scale;
    int outline = text.outline.a > 0 && text.outlineWidth > 0.0f
                      ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * pixelScale)))
                      : 0;

    std::vector<FontKey> keys;
    std::vector<TTF_Font*> fonts;
    for (const TextRun& run : text.runs) {
        int pixels = std::clamp(static_cast<int>(std::lround(run.size * pixelScale)), 1, kMaxPixels);
        keys.push_back({face, pixels, 0});
        fonts.push_back(Font(keys.back()));
        if (!fonts.back()) return;
    }
    TtfMeasurer measurer(fonts);
    TextLayout layout =
        LayOutText(text.runs, {size, text.wrap, text.hAlign, text.vAlign, text.lineSpacing}, measurer);

    auto rendered = [&](Color color) { return bakeColours_ ? Rgb(color) : kWhite; };
    for (TextPiece& piece : layout.pieces) {
        if (IsBlank(piece.text)) continue;
        const TextRun& run = text.runs[piece.run];
        Vec2 at = topLeft + piece.topLeft;
        FontKey fill = keys[piece.run];
        TextKey key{{fill.face, fill.pixels, outline}, rendered(text.outline), std::move(piece.text)};
        if (outline > 0) {
            Color color = text.outline;
            color.a = static_cast<std::uint8_t>((color.a * run.color.a + 127) / 255);
            Paint(*Render(key), at - Vec2{static_cast<float>(outline), static_cast<float>(outline)}, color, text,
                  centre);
        }
        key.font.outline = 0;
        key.colour = rendered(run.color);
        Paint(*Render(key), at, run.color, text, centre);
    }
}

void TextPainter::Paint(const TextTexture& piece, Vec2 at, Color color, const TextDraw& text, Vec2 centre) {
    if (!piece.texture) return;
    if (bakeColours_) color = {255, 255, 255, color.a};
    SDL_SetTextureColorMod(piece.texture.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(piece.texture.get(), color.a);
    SDL_Rect dst{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), piece.w, piece.h};
    if (text.box.angle == 0.0f) {
        SDL_RenderCopy(renderer_, piece.texture.get(), nullptr, &dst);
        return;
    }
    SDL_FRect fdst{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                   static_cast<float>(dst.h)};
    SDL_FPoint pivot{centre.x - fdst.x, centre.y - fdst.y};
    SDL_RenderCopyExF(renderer_, piece.texture.get(), nullptr, &fdst, text.box.angle, &pivot, SDL_FLIP_NONE);
}

}  // namespace engine
