/*
 * Keeps encoded pictures in one process-wide queue, each under a path derived from its bytes. Add
 * decodes the bytes once, to prove them usable and learn their size, then drops the pixels and
 * keeps the encoded form. Size and Bytes look a path up by linear search, which the small limit on
 * the queue allows.
 */
#include "engine/render/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/SdlHandles.h"

namespace engine {

namespace {

struct Kept {
    std::string sprite;
    std::string bytes;
    PixelSize size;
};

// A deque, so adding at the back and dropping at the front leave pointers to the other entries
// valid. A pointer from Bytes lasts until its own entry is dropped.
std::deque<Kept>& Bank() {
    static std::deque<Kept> bank;
    return bank;
}

const Kept* Find(std::string_view sprite) {
    for (const Kept& kept : Bank()) {
        if (kept.sprite == sprite) return &kept;
    }
    return nullptr;
}

// FNV-1a: a content key for the path, not a check of anything.
std::string ContentKey(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminator. The byte count that follows tells apart equal hashes
    // of different lengths.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(Pictures::kScheme) + text + "-" + std::to_string(bytes.size());
}

}  // namespace

std::optional<std::string> Pictures::Add(std::string bytes) {
    std::string sprite = ContentKey(bytes);
    // A repeat returns before any decoding and does not renew the entry's place in the queue.
    if (Find(sprite)) return sprite;
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool known = data && (IMG_isPNG(data) || IMG_isJPG(data));
    SurfacePtr decoded(known ? IMG_Load_RW(data, 0) : nullptr);
    // IMG_Load_RW was told not to close the stream, so it is closed here on every path, before the
    // bytes it reads from are moved away.
    if (data) SDL_RWclose(data);
    if (!decoded) {
        Log::Warning("picture of " + std::to_string(bytes.size()) + " bytes is no PNG or JPEG that decodes" +
                     (known ? std::string(": ") + IMG_GetError() : std::string()));
        return std::nullopt;
    }
    if (Bank().size() >= kMaxKept) Bank().pop_front();
    Bank().push_back({sprite, std::move(bytes), {decoded->w, decoded->h}});
    return sprite;
}

std::optional<std::string> Pictures::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileBytes) {
        Log::Warning("picture file " + file.string() +
                     (error ? " cannot be read: " + error.message() : " is larger than 8 MB"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        Log::Warning("picture file " + file.string() + " cannot be opened");
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<PixelSize> Pictures::Size(std::string_view sprite) {
    const Kept* kept = Find(sprite);
    return kept ? std::optional<PixelSize>(kept->size) : std::nullopt;
}

const std::string* Pictures::Bytes(std::string_view sprite) {
    const Kept* kept = Find(sprite);
    return kept ? &kept->bytes : nullptr;
}

}  // namespace engine
