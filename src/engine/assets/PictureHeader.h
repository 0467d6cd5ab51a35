// A PNG's or JPEG's kind and size, read from its header (the PNG's IHDR, the
// JPEG's first frame header) without decoding a pixel: SDL_image tells a size
// only by decoding, and a 31 KB PNG can hold 16,000 pixels a side.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct PictureHeader {
    const char* type = nullptr;  // "PNG" or "JPG", as SDL_image names them
    int width = 0;
    int height = 0;
};

// Nullopt when the bytes are neither, or their header is cut short.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

}  // namespace engine
