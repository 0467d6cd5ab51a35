/*
 * Turns a sprite path, a pixel size and a tint into a texture, reusing one from the cache where it
 * can. Get maps the path to a source, loading it on first sight, asks the sizer which raster size
 * to use, and then tries the exact texture, a near one and the sizer's step before Make rasterises
 * a new one. Sources stay for the life of the object and are named by their index, while textures
 * come and go with the cache. sizes_ remembers which sizes were made of a source and tint, so that
 * a near one can be found without walking the cache.
 */
#include "engine/render/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/SoftwareCanvas.h"

namespace engine {

namespace {

// Every picture is kept as ARGB8888 so blits take SDL's direct paths.
SurfacePtr ToArgb(SDL_Surface* raw) {
    // Takes ownership of the raw surface at once, so it is freed on every path; a null from a
    // failed load passes through as null.
    SurfacePtr owned(raw);
    if (!owned) return nullptr;
    if (owned->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
    return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Reads alpha from the top byte, so the surface must still be ARGB8888 here.
bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

SurfacePtr Stretched(SDL_Surface& picture, PixelSize size) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    if (picture.w == size.w && picture.h == size.h) {
        // A blending copy onto the new, empty surface would multiply the colours by their alpha
        // and darken soft edges; with blending off the pixels arrive unchanged.
        SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(&picture, nullptr, surface.get(), nullptr);
    } else if (SDL_SoftStretchLinear(&picture, nullptr, surface.get(), nullptr) != 0) {
        return nullptr;
    }
    return surface;
}

// The same rounding as SDL's colour modulation.
void Tint(SDL_Surface& surface, std::uint32_t tint) {
    // Alpha is left alone. A channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100, and
    // a tint of 255 changes nothing.
    Uint32 r = (tint >> 16) & 0xFF, g = (tint >> 8) & 0xFF, b = tint & 0xFF;
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            Uint32 p = row[x];
            row[x] = (p & 0xFF000000u) | ((((p >> 16) & 0xFF) * r / 255) << 16) | ((((p >> 8) & 0xFF) * g / 255) << 8) |
                     ((p & 0xFF) * b / 255);
        }
    }
}

constexpr std::uint32_t kWhite = 0xFFFFFF;

bool OpaquePixel(const SDL_Surface& surface, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    return (row[x] >> 24) == 0xFF;
}

// The largest rectangle about the middle with no transparent pixel, grown a
// row above and below at a time: a rounded panel gives nearly its whole box.
UvRect OpaqueCore(const SDL_Surface& surface) {
    int w = surface.w;
    int h = surface.h;
    int middleColumn = w / 2;
    // Gives the opaque run through the middle column of a row as left and one past right. When the
    // middle pixel itself is not opaque the run is empty, which ends the growth below.
    auto run = [&](int y) {
        if (!OpaquePixel(surface, middleColumn, y)) return std::pair{middleColumn, middleColumn};
        int left = middleColumn;
        while (left > 0 && OpaquePixel(surface, left - 1, y)) --left;
        int right = middleColumn + 1;
        while (right < w && OpaquePixel(surface, right, y)) ++right;
        return std::pair{left, right};
    };
    int top = h / 2;
    int bottom = top + 1;
    auto [left, right] = run(top);
    UvRect best{0, 0, 0, 0};
    long bestArea = 0;
    // Growing can only narrow the columns, so the largest area seen is kept, not the last. Take
    // 100 x 100 with rows 10 to 89 fully opaque and the others opaque from column 20 to 79: rows
    // 11 to 89 give 7900, while all the rows give 6000.
    while (right > left) {
        long area = static_cast<long>(right - left) * (bottom - top);
        if (area > bestArea) {
            bestArea = area;
            best = {static_cast<float>(left) / w, static_cast<float>(top) / h, static_cast<float>(right) / w,
                    static_cast<float>(bottom) / h};
        }
        // At full height there is no row left to narrow the run, so without this the loop would
        // not end.
        if (top == 0 && bottom == h) break;
        for (int y : {top - 1, bottom}) {
            if (y < 0 || y >= h) continue;
            auto [l, r] = run(y);
            left = std::max(left, l);
            right = std::min(right, r);
        }
        top = std::max(top - 1, 0);
        bottom = std::min(bottom + 1, h);
    }
    return best;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, bool software, AssetStore assets, std::size_t maxTextures,
                               std::size_t maxBytes)
    : renderer_(renderer), software_(software), assets_(std::move(assets)), textures_(maxTextures, maxBytes) {}

// On a GPU all tints share the white key, so one texture per size serves every colour. The tint's
// alpha is left out in both cases and remains for the drawing.
std::uint32_t SpriteTextures::BakedTint(Color tint) const {
    return software_ ? (std::uint32_t{tint.r} << 16 | std::uint32_t{tint.g} << 8 | tint.b) : kWhite;
}

const SpriteTexture* SpriteTextures::Get(std::string_view path, PixelSize drawn, Color tint) {
    int id = SourceId(path);
    // A source that failed once is not tried again, which spares a file access and a log line on
    // every frame.
    if (sources_[id].kind == SourceKind::Unusable) return nullptr;
    std::uint32_t baked = BakedTint(tint);
    PixelSize size = RasterSizer::Clamp(drawn);
    // Asked before the cache is searched, so the sizer also hears of sizes the cache can already
    // serve.
    PixelSize raster = sizer_.Request(id, size);
    if (Entry* exact = textures_.Find({id, size, baked})) return &exact->info;
    // The end of an eased tween lingers at a size for a frame or two, among other sizes of the picture
    // (a burst among older ones): that too is a picture in motion.
    if (raster != size || sizer_.InMotion(id, size)) {
        if (Entry* near = Nearest(id, baked, size)) return &near->info;
    }
    if (raster != size) {
        if (Entry* step = textures_.Find({id, raster, baked})) return &step->info;
    }
    return Make({id, raster, baked});
}

namespace {
// The source fills the upper 32 bits and the tint the lower: source 3 in white is
// 0x0000000300FFFFFF. The inner cast keeps a sign from spreading.
std::uint64_t SourceAndTint(int source, std::uint32_t tint) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(source)) << 32 | tint;
}
}  // namespace

std::optional<PixelSize> SpriteTextures::NearestSize(int source, std::uint32_t tint, PixelSize drawn, double below,
                                                     double above) const {
    auto known = sizes_.find(SourceAndTint(source, tint));
    if (known == sizes_.end()) return std::nullopt;
    const double side = std::max(drawn.w, drawn.h);
    std::optional<PixelSize> best;
    double bestDistance = 0.0;
    for (const PixelSize& size : known->second) {
        // Only the longer sides are compared. For a picture drawn at 100, a raster of 150 has the
        // ratio 1.5 and fits Get's limits, while one of 90 would have to be stretched up and is
        // passed over.
        double ratio = std::max(size.w, size.h) / side;
        if (ratio < below || ratio > above || !textures_.Contains({source, size, tint})) continue;
        // The logarithm puts half and double the size equally far away, at 0.69 each; a plain
        // difference would favour the smaller raster.
        double distance = std::abs(std::log(ratio));
        if (!best || distance < bestDistance) {
            best = size;
            bestDistance = distance;
        }
    }
    return best;
}

SpriteTextures::Entry* SpriteTextures::Nearest(int source, std::uint32_t tint, PixelSize drawn) {
    std::optional<PixelSize> size = NearestSize(source, tint, drawn, kNearestBelow, kNearestAbove);
    return size ? textures_.Find({source, *size, tint}) : nullptr;
}

const SpriteTexture* SpriteTextures::Existing(std::string_view path, PixelSize drawn, Color tint) {
    // Looks the path up without SourceId, which would load an unknown sprite.
    auto it = ids_.find(path);
    if (it == ids_.end()) return nullptr;
    const PixelSize size = RasterSizer::Clamp(drawn);
    const std::uint32_t baked = BakedTint(tint);
    if (Entry* exact = textures_.Find({it->second, size, baked})) return &exact->info;
    // Looked at, not used: what is not drawn still goes when the caches forget.
    std::optional<PixelSize> near = NearestSize(it->second, baked, size, 0.5, 2.0);
    const Entry* entry = near ? textures_.Peek({it->second, *near, baked}) : nullptr;
    return entry ? &entry->info : nullptr;
}

int SpriteTextures::SourceId(std::string_view path) {
    if (auto it = ids_.find(path); it != ids_.end()) return it->second;
    // The id is the index the new source is about to get. A source that failed to load is stored
    // too, so its path is not loaded again.
    int id = static_cast<int>(sources_.size());
    sources_.push_back(Load(path));
    ids_.emplace(std::string(path), id);
    return id;
}

SpriteTextures::Source SpriteTextures::Load(std::string_view path) const {
    // The kind starts as Unusable and changes only once the picture is in hand, so each early
    // return below reports failure by itself.
    Source source;
    source.path = std::string(path);
    if (PictureStore::IsPicturePath(path)) {
        const PictureStore::Pixels* pixels = assets_.Pictures().Find(path);
        if (!pixels) {
            Log::Error("picture not found: " + source.path);
            return source;
        }
        SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, pixels->width, pixels->height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!copy) return source;
        // Copied row by row, since a surface's rows may be padded beyond width * 4 bytes.
        for (int y = 0; y < pixels->height; ++y) {
            std::memcpy(static_cast<Uint8*>(copy->pixels) + y * copy->pitch, pixels->argb.data() + std::size_t(y) * pixels->width,
                        std::size_t(pixels->width) * 4);
        }
        source.png = std::move(copy);
        source.kind = SourceKind::Png;
        return source;
    }
    auto file = assets_.Resolve(AssetKind::Sprite, path);
    if (!file) {
        Log::Error("sprite not found: " + source.path);
        return source;
    }
    if (file->extension() == ".svg") {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        source.svg = SvgPicture(text.str());
        if (!in || source.svg.Empty()) {
            Log::Error("sprite unreadable: " + file->string());
            return source;
        }
        source.kind = SourceKind::Svg;
    } else {
        source.png = ToArgb(IMG_Load(file->string().c_str()));
        if (!source.png) {
            Log::Error("sprite unreadable: " + file->string() + ": " + IMG_GetError());
            return source;
        }
        source.kind = SourceKind::Png;
    }
    return source;
}

SurfacePtr SpriteTextures::Rasterise(Source& source, PixelSize size) const {
    if (source.kind == SourceKind::Png) return Stretched(*source.png, size);
    auto rasterise = [&](int w, int h) { return ToArgb(source.svg.Rasterise(w, h).release()); };
    // SDL_image keeps the picture's aspect. For a box of another aspect the
    // picture is rasterised to cover the box, then stretched to it once. Once
    // the aspect is known, a box clearly of another one skips the fitted
    // picture: a dialog's panel at full size takes SDL_image 40-80 ms.
    const double boxAspect = static_cast<double>(size.w) / size.h;
    // Within one percent the fitted picture is still tried, as rounding to whole pixels shifts the
    // aspect a little: 201 x 100 for a picture of aspect 2 is off by 0.005.
    const bool otherAspect = source.svgAspect > 0.0 && std::abs(boxAspect / source.svgAspect - 1.0) > 0.01;
    SurfacePtr fitted;
    if (!otherAspect) {
        fitted = rasterise(size.w, size.h);
        if (!fitted) return fitted;
        source.svgAspect = static_cast<double>(fitted->w) / fitted->h;
        if (fitted->w == size.w && fitted->h == size.h) return fitted;
    }
    const double aspect = source.svgAspect;
    // Covering fixes the side that would fall short. A picture of aspect 2 in a 200 x 200 box is
    // made 400 x 200 and then squeezed to the box.
    const bool widen = boxAspect > aspect;
    double coverArea = widen ? size.w * (size.w / aspect) : size.h * (size.h * aspect);
    // A cover of more than four times the box's area costs too much. Aspect 1 in a 200 x 20 box
    // would need 40000 pixels against a limit of 16000, so the fitted 20 x 20 is stretched
    // instead.
    if (coverArea <= 4.0 * size.w * size.h) {
        // A side this large does not limit the scale, so the other side alone decides it.
        constexpr int kUnbounded = 1 << 20;
        if (SurfacePtr cover = widen ? rasterise(size.w, kUnbounded) : rasterise(kUnbounded, size.h)) {
            fitted = std::move(cover);
        }
    }
    if (!fitted) fitted = rasterise(size.w, size.h);
    return fitted ? Stretched(*fitted, size) : nullptr;
}

const SpriteTexture* SpriteTextures::Make(const Key& key) {
    Source& source = sources_[key.source];
    SurfacePtr surface = Rasterise(source, key.size);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Log::Error("sprite could not be rasterised: " + source.path + ": " + SDL_GetError());
        // Marked for good, so Get stops asking for it; a failure to create the texture further
        // down leaves the source usable.
        source.kind = SourceKind::Unusable;
        return nullptr;
    }
    ++rasterisations_;
    if (key.tint != kWhite) Tint(*surface, key.tint);
    bool opaque = IsOpaque(*surface);
    UvRect core = opaque ? UvRect{} : OpaqueCore(*surface);
    // Must follow the alpha checks above, since this format has no alpha left to read. Should the
    // conversion fail, the null surface leads to the texture error below.
    if (opaque) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0));
    TexturePtr texture(!surface      ? nullptr
                       : software_ ? SoftwareCanvas::ReadableTexture(renderer_, *surface)
                                   : SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        Log::Error("sprite texture failed: " + source.path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SpriteTexture info{texture.get(), {surface->w, surface->h}, opaque, software_, core, {}};
    // With room for its rows' visible runs, should it be blended.
    std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4 +
                        (software_ ? static_cast<std::size_t>(surface->h) * sizeof(RowExtent) : 0);
    Entry& made = textures_.Insert(key, Entry{std::move(texture), std::move(info)}, bytes);
    std::vector<PixelSize>& sizes = sizes_[SourceAndTint(key.source, key.tint)];
    // Inserting may have pushed older sizes out of the cache, so they are struck off here and the
    // list stays about as short as what the cache holds.
    std::erase_if(sizes, [&](PixelSize size) { return !textures_.Contains({key.source, size, key.tint}); });
    sizes.push_back(key.size);
    return &made.info;
}

}  // namespace engine
