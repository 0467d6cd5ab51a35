// The textures sprites are drawn with, made from the game's SVG and PNG files:
// SVGs rasterised at the size they are drawn (see RasterSizer), PNGs decoded
// once and resampled to it. Kept in an LRU cache keyed by (sprite, pixel size,
// tint). A picture being resized (a scale tween) is drawn stretched from a
// raster it already has when one is near its size (from 1 to 2 times it), so
// an animation rasterises next to nothing. A software renderer modulates
// colours several times slower than it blends, so there the tint is baked into
// the picture; a GPU tints for free.
// In software the textures are readable ones (see SoftwareCanvas).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Math.h"
#include "engine/render/FillShape.h"
#include "engine/render/LruCache.h"
#include "engine/render/SvgPicture.h"
#include "engine/render/PictureBlend.h"
#include "engine/render/RasterSizer.h"
#include "engine/render/SdlHandles.h"

namespace engine {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    PixelSize size;
    bool opaque = false;     // no transparent pixel: may be copied without blending
    bool tintBaked = false;  // the tint's colour is in the pixels; only its alpha is left to apply
    UvRect opaqueCore{0, 0, 0, 0};  // a part with no transparent pixel (empty when none is found)
    mutable std::vector<RowExtent> visibleRows;  // software: found when first blended (see SoftwareCanvas)
};

class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* renderer, bool software, AssetStore assets, std::size_t maxTextures,
                   std::size_t maxBytes);

    void BeginFrame(bool still = false) { sizer_.BeginFrame(still); }
    // The frame just drawn is drawn again, each picture from the raster it was drawn from.
    void RepeatFrame() { sizer_.RepeatFrame(); }

    // A texture of `path` to draw at `drawn` pixels with `tint`. nullptr when
    // the sprite is missing or unreadable (logged once per path).
    const SpriteTexture* Get(std::string_view path, PixelSize drawn, Color tint);
    // The texture made at `drawn` pixels, or else the one nearest in size (half
    // to twice it), if one exists; makes and records nothing. Its opaque core
    // and visible rows, in proportion, hold for the drawn box: a picture that
    // keeps moving by a pixel (drawn from a raster of another size) still
    // hides what is under it.
    const SpriteTexture* Existing(std::string_view path, PixelSize drawn, Color tint);

    std::size_t Count() const { return textures_.Size(); }
    std::size_t Bytes() const { return textures_.Bytes(); }
    std::size_t Rasterisations() const { return rasterisations_; }

    // A moment to forget from, and the forgetting of every texture not used since.
    std::size_t Uses() const { return textures_.Uses(); }
    void ForgetUnusedSince(std::size_t moment) { textures_.ForgetUsedBefore(moment); }

    // How far a raster is shrunk for a picture being resized: a raster from
    // kNearestBelow to kNearestAbove times the drawn size (on its longer side).
    // Never stretched up, which would blur it.
    static constexpr double kNearestBelow = 1.0;
    static constexpr double kNearestAbove = 2.0;

private:
    enum class SourceKind { Unusable, Svg, Png };
    struct Source {
        std::string path;
        SourceKind kind = SourceKind::Unusable;
        SvgPicture svg;
        SurfacePtr png;
        double svgAspect = 0.0;  // width over height, known once it has been rasterised
    };
    struct Key {
        int source;
        PixelSize size;
        std::uint32_t tint;  // 0xRRGGBB baked in; white when not baked
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = static_cast<std::size_t>(k.source) * 1000003u ^ static_cast<std::size_t>(k.size.w);
            h = h * 8191u ^ static_cast<std::size_t>(k.size.h);
            return h * 131u ^ k.tint;
        }
    };
    struct Entry {
        TexturePtr owner;
        SpriteTexture info;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    int SourceId(std::string_view path);
    std::uint32_t BakedTint(Color tint) const;
    Source Load(std::string_view path) const;
    SurfacePtr Rasterise(Source& source, PixelSize size) const;
    const SpriteTexture* Make(const Key& key);
    // The size of the raster of `source` in `tint` nearest to `drawn`, from `below` to `above` times it.
    std::optional<PixelSize> NearestSize(int source, std::uint32_t tint, PixelSize drawn, double below,
                                         double above) const;
    // That raster within the stretch limits, counted as used; nullptr when none.
    Entry* Nearest(int source, std::uint32_t tint, PixelSize drawn);

    SDL_Renderer* renderer_;
    bool software_;
    AssetStore assets_;
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids_;
    std::vector<Source> sources_;
    RasterSizer sizer_;
    LruCache<Key, Entry, KeyHash> textures_;
    // The sizes made of each (source, tint), some perhaps forgotten by the cache since.
    std::unordered_map<std::uint64_t, std::vector<PixelSize>> sizes_;
    std::size_t rasterisations_ = 0;
};

}  // namespace engine
