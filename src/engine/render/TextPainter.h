// Draws TextDraw commands with SDL_ttf: fonts found through the FontLocator,
// opened once per (face, pixel size, outline) from font data read once, and
// rendered texts kept in an LRU cache, so a score that changes every frame
// costs one small texture per frame and no growth. As with sprites, a software
// renderer gets the colour rendered into the text (modulating is slow there);
// a GPU gets white text, tinted as it is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Letterbox.h"
#include "engine/render/LruCache.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, bool bakeColours, std::size_t maxTextures, std::size_t maxBytes);

    void Draw(const TextDraw& text, const Letterbox& placement);

    std::size_t Count() const { return textures_.Size(); }
    std::size_t Bytes() const { return textures_.Bytes(); }
    std::size_t Fonts() const { return fonts_.Size(); }

private:
    struct FontKey {
        int face;
        int pixels;
        int outline;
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
            return (static_cast<std::size_t>(k.face) * 1000003u ^ static_cast<std::size_t>(k.pixels)) * 8191u ^
                   static_cast<std::size_t>(k.outline);
        }
        std::size_t operator()(const TextKey& k) const {
            return ((*this)(k.font) * 31u ^ k.colour) ^ std::hash<std::string>{}(k.text);
        }
    };
    struct TextTexture {
        TexturePtr texture;
        int w = 0;
        int h = 0;
    };
    struct Face {
        FontFace face;
        std::vector<char> data;  // fonts are opened from memory, so the file is read once
    };

    int FaceId(const std::string& fontKey);
    TTF_Font* Font(const FontKey& key);
    const TextTexture* Render(const TextKey& key);
    void Paint(const TextTexture& piece, Vec2 at, Color color, const TextDraw& text, Vec2 centre);

    SDL_Renderer* renderer_;
    bool bakeColours_;
    FontLocator locator_;
    std::vector<Face> faces_;
    LruCache<FontKey, FontPtr, KeyHash> fonts_;
    LruCache<TextKey, TextTexture, KeyHash> textures_;
};

}  // namespace engine
