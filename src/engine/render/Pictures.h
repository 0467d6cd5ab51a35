// Pictures made at run time from PNG or JPEG bytes (a host's logo read from a
// local file), drawn by the sprite path Add gives, like any sprite. They are
// kept for the process by their content, so the same bytes give the same path
// and a repeated load adds nothing; the oldest go once kMaxKept are kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/RasterSizer.h"

namespace engine {

class Pictures {
public:
    static constexpr std::string_view kScheme = "picture://";
    static constexpr std::size_t kMaxKept = 32;
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

    // The sprite path of the picture in `bytes`; nullopt (logged) when they are no PNG or JPEG picture.
    static std::optional<std::string> Add(std::string bytes);
    // A local file's bytes; nullopt (logged) when it cannot be read or is larger than kMaxFileBytes.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    static bool IsPicture(std::string_view sprite) { return sprite.starts_with(kScheme); }
    // The picture's own size in pixels; nullopt for a path Add did not give (or one dropped since).
    static std::optional<PixelSize> Size(std::string_view sprite);
    // Its bytes, for the sprite textures; null as for Size.
    static const std::string* Bytes(std::string_view sprite);
};

}  // namespace engine
