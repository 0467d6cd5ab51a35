// Picks the pixel size a vector sprite is rasterised at. Normally that is the
// size it is drawn at: sharp, and cheap to copy on a software renderer. But a
// sprite that was drawn at other sizes last frame and not at this one is being
// resized (a scale tween in flight): it gets the next step of a coarse ladder
// above its size, drawn scaled down, so an animation reuses a handful of
// pictures instead of rasterising every frame. Several copies of a sprite
// growing out of step (a row of bursts) pass through one another's sizes, so
// a sprite drawn at several sizes whose sizes changed since the frame before
// is resized at all of them. A still frame thus always looks the same, however
// it was reached.
#pragma once

#include <compare>
#include <vector>

namespace engine {

struct PixelSize {
    int w = 0;
    int h = 0;
    auto operator<=>(const PixelSize&) const = default;
};

class RasterSizer {
public:
    static constexpr int kMaxSide = 4096;  // larger draws are scaled up from this

    // `still`: the frame repeats the one before (an animation has come to
    // rest), so every picture is wanted at its drawn size, however the frames
    // drawn before it were sized (a window draws only some of the frames).
    void BeginFrame(bool still = false);
    // The frame just drawn is drawn again: every picture gets the size it got.
    void RepeatFrame() { current_.clear(); }

    // Records that `asset` is drawn at `drawn` this frame and returns the size
    // to rasterise at when no picture of exactly that size exists yet.
    PixelSize Request(int asset, PixelSize drawn);

    // Whether `asset` was drawn last frame at a size other than `drawn` (and
    // the frame is not still): it is being resized, or drawn among others that are.
    bool InMotion(int asset, PixelSize drawn) const;

    // The smallest ladder size (steps of about 19% on the longer side) that
    // holds `drawn`, with its aspect kept.
    static PixelSize LadderStep(PixelSize drawn);

    static PixelSize Clamp(PixelSize drawn);

private:
    struct Use {
        int asset;
        PixelSize size;
        auto operator<=>(const Use&) const = default;
    };
    std::vector<Use> previous_;  // sorted, each once
    std::vector<Use> current_;
    std::vector<int> changing_;  // sorted: drawn at several sizes last frame, not those it had the frame before
    bool still_ = false;
};

}  // namespace engine
