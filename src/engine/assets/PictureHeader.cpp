#include "engine/assets/PictureHeader.h"

#include <cstdint>

namespace engine {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<PictureHeader> Sized(const char* type, std::uint32_t width, std::uint32_t height) {
    // PNG sides reach 2^31 - 1; nothing this large is a picture to us anyway, so the int cannot overflow.
    constexpr std::uint32_t kLargest = 1u << 30;
    if (width == 0 || height == 0) return std::nullopt;
    return PictureHeader{type, static_cast<int>(width < kLargest ? width : kLargest),
                         static_cast<int>(height < kLargest ? height : kLargest)};
}

std::optional<PictureHeader> Png(std::string_view bytes) {
    // The signature, then the IHDR chunk first of all: length, "IHDR", width, height.
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Sized("PNG", BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsFrameHeader(unsigned char marker) {
    // SOF0 to SOF15; C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> Jpeg(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the picture's end or data before its size
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        if (IsFrameHeader(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return Sized("JPG", BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
    if (auto png = Png(bytes)) return png;
    return Jpeg(bytes);
}

}  // namespace engine
