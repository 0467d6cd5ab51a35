/*
 * Turns PNG or JPEG bytes into rows of 32-bit ARGB pixels and keeps them by name, to be looked up
 * by a generated sprite path. Add hands the bytes to Decode, and only a successful decode uses up
 * a number and replaces the picture held under that name. Find goes from path to pixels, so it
 * walks the map's values instead of using its keys.
 */
#include "engine/assets/PictureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::optional<PictureStore::Pixels> Decode(std::string_view bytes, std::string& why) {
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!data) {
        why = SDL_GetError();
        return std::nullopt;
    }
    // The type comes from the bytes themselves; both checks put the stream back where it was, so
    // the loader still reads from the start.
    const char* type = IMG_isPNG(data) ? "PNG" : IMG_isJPG(data) ? "JPG" : nullptr;
    if (!type) {
        SDL_RWclose(data);
        why = "neither PNG nor JPEG";
        return std::nullopt;
    }
    // The 1 makes the loader close the stream, on failure too, so nothing after this may close it.
    Surface decoded(IMG_LoadTyped_RW(data, 1, type));
    if (!decoded) {
        why = IMG_GetError();
        return std::nullopt;
    }
    if (decoded->w > PictureStore::kMaxSide || decoded->h > PictureStore::kMaxSide) {
        why = "larger than " + std::to_string(PictureStore::kMaxSide) + " pixels a side";
        return std::nullopt;
    }
    Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        why = SDL_GetError();
        return std::nullopt;
    }
    PictureStore::Pixels pixels{argb->w, argb->h, std::vector<std::uint32_t>(std::size_t(argb->w) * argb->h)};
    // Copied row by row because a surface's pitch may be wider than w * 4 bytes, while the vector
    // holds its rows without gaps.
    for (int y = 0; y < argb->h; ++y) {
        std::memcpy(pixels.argb.data() + std::size_t(y) * argb->w, static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
                    std::size_t(argb->w) * 4);
    }
    return pixels;
}

}  // namespace

std::optional<PictureStore::Picture> PictureStore::Add(std::string_view name, std::string_view bytes,
                                                       std::string* why) {
    std::string reason;
    std::optional<Pixels> pixels = bytes.empty() ? std::nullopt : Decode(bytes, reason);
    if (!pixels) {
        if (why) *why = bytes.empty() ? "no bytes" : reason;
        return std::nullopt;
    }
    // A new path for each picture: what was drawn by the old path stays as it was.
    Named named{std::string(kScheme) + std::string(name) + "/" + std::to_string(++made_), std::move(*pixels)};
    // Filled before named is moved into the map, since the move may empty its sprite and pixels.
    Picture picture{named.sprite, named.pixels.width, named.pixels.height};
    byName_.insert_or_assign(std::string(name), std::move(named));
    return picture;
}

const PictureStore::Pixels* PictureStore::Find(std::string_view sprite) const {
    if (!IsPicturePath(sprite)) return nullptr;
    for (const auto& [name, named] : byName_) {
        // The pointer reaches into the map: the next Add under the same name overwrites what it
        // points at.
        if (named.sprite == sprite) return &named.pixels;
    }
    return nullptr;
}

}  // namespace engine
