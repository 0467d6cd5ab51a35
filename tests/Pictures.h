// For the picture tests: a store's answer to a picture, polled for, and the
// headers of pictures far too large to hold, followed by bytes no decoder
// reads (a decoder that ran would fail on them with a reason of its own).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "engine/assets/PictureStore.h"

struct PictureAnswer {
    bool answered = false;
    std::optional<engine::PictureStore::Picture> picture;
    std::string why;
};

inline PictureAnswer AddAndWait(engine::PictureStore& store, const std::string& name, std::string bytes) {
    PictureAnswer answer;
    store.Add(name, std::move(bytes), [&](const engine::PictureStore::Picture* picture, const std::string& why) {
        answer.answered = true;
        if (picture) answer.picture = *picture;
        answer.why = why;
    });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer.answered && std::chrono::steady_clock::now() < limit) {
        store.Poll();
        if (!answer.answered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return answer;
}

inline std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // 1-bit greyscale: the way a 31 KB file holds 16,000 pixels a side.
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) +
           BigEndian(height, 4) + std::string("\x01\x00\x00\x00\x00", 5) + "CRC!" + BigEndian(64, 4) + "IDAT" +
           std::string(64, '\x7f');
}

inline std::string JpegHeader(std::uint32_t width, std::uint32_t height) {
    // A start, an APP0 segment, then a progressive frame header (SOF2): precision, height, width, one component.
    return std::string("\xFF\xD8\xFF\xE0", 4) + BigEndian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) +
           std::string("\xFF\xC2", 2) + BigEndian(11, 2) + "\x08" + BigEndian(height, 2) + BigEndian(width, 2) +
           std::string("\x01\x01\x11\x00", 4) + std::string(64, '\x7f');
}
