// Pictures the game makes while it runs (an avatar it downloaded, an icon the
// host sent), drawn by sprite path like the shipped art: "Picture://NAME/N".
// Only PNG and JPEG are decoded; anything else, or a picture too large to
// hold, is refused with the reason. Each name keeps its newest picture only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PictureStore {
public:
    static constexpr std::string_view kScheme = "Picture://";
    static constexpr int kMaxSide = 4096;

    struct Picture {
        std::string sprite;  // the path an Image draws it by
        int width = 0;
        int height = 0;
    };
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;  // row after row, 0xAARRGGBB
    };

    // Decodes `bytes` as the newest picture of `name`; nullopt, with the
    // decoder's reason in `why`, when they are not a PNG or JPEG picture.
    std::optional<Picture> Add(std::string_view name, std::string_view bytes, std::string* why = nullptr);
    // The pixels behind a sprite path of this store; null for any other path.
    const Pixels* Find(std::string_view sprite) const;
    static bool IsPicturePath(std::string_view sprite) { return sprite.starts_with(kScheme); }

private:
    struct Named {
        std::string sprite;
        Pixels pixels;
    };
    std::map<std::string, Named, std::less<>> byName_;
    int made_ = 0;
};

}  // namespace engine
