// Pictures the game makes while it runs (an avatar it downloaded, an icon the
// host sent), drawn by sprite path like the shipped art: "Picture://NAME/N".
// Only PNG and JPEG are decoded. Their bytes come from outside, so a
// picture's size is read from its header first and one too large to hold is
// refused before a pixel is decoded; the rest decode on a worker thread of
// the store's own (a picture of the largest size takes a good part of a
// second), and the main thread takes the pixels in when it polls, once a
// frame. Each name keeps its newest picture only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PictureStore {
public:
    static constexpr std::string_view kScheme = "Picture://";
    // The game draws these pictures at a few hundred pixels a side at most
    // (an avatar at 255, an icon at 122); one this large takes 16 MB as
    // pixels and as much again while it decodes, which keeps the game's peak
    // under 120 MB (at 4096 a side it reached 135 MB).
    static constexpr int kMaxSide = 2048;
    // The most bytes a picture's file may have where the game reads one from
    // outside (a download, a host's file): a PNG or JPEG of kMaxSide a side
    // fits, even a photo as a PNG; more is no picture the game would hold.
    static constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;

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
    // The picture, or null with the reason it was refused.
    using Done = std::function<void(const Picture* picture, const std::string& why)>;

    PictureStore();
    // Stops the worker: pictures not yet taken in are dropped with their callbacks.
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Main thread. Makes `bytes` the newest picture of `name`; `done` runs
    // from a later Poll, in the order the pictures were added.
    void Add(std::string name, std::string bytes, Done done);
    // Main thread: takes in the decoded pictures and runs their callbacks.
    void Poll();
    // Pictures added and not yet delivered by Poll.
    int Pending() const { return pending_; }

    // The pixels behind a sprite path of this store; null for any other path.
    const Pixels* Find(std::string_view sprite) const;
    static bool IsPicturePath(std::string_view sprite) { return sprite.starts_with(kScheme); }

private:
    struct Named {
        std::string sprite;
        Pixels pixels;
    };
    struct Worker;
    std::map<std::string, Named, std::less<>> byName_;
    std::unique_ptr<Worker> worker_;  // started by the first picture to decode
    int made_ = 0;
    int pending_ = 0;
};

}  // namespace engine
