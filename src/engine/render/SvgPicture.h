// An SVG document rasterised by SDL_image at any size. SDL_image's rasteriser
// takes about 35 ns a pixel, so a dialog's panel at full size took 30 ms and
// the background 120 ms in the frame that needed them. A large picture is
// rasterised in horizontal bands on several threads, each band the same
// document looking at its rows only (its root's viewBox cut to them), and the
// bands are joined into one picture.
#pragma once

#include <optional>
#include <string>

#include "engine/render/SdlHandles.h"

namespace engine {

class SvgPicture {
public:
    explicit SvgPicture(std::string document = {});

    bool Empty() const { return document_.empty(); }

    // As SDL_image's IMG_LoadSizedSVG_RW: the picture scaled to fit w x h
    // with its aspect kept, a side of 0 unbounded; in SDL_image's pixel format.
    SurfacePtr Rasterise(int w, int h) const;
    // The same, in one piece on this thread.
    SurfacePtr RasteriseWhole(int w, int h) const;

private:
    // The root element's size and viewBox, in user units, and where its tag is.
    struct Root {
        float width = 0;
        float height = 0;
        float viewX = 0;
        float viewY = 0;
        float viewWidth = 0;
        float viewHeight = 0;
        std::size_t tagStart = 0;
        std::size_t tagEnd = 0;  // after its '>'
    };
    static std::optional<Root> ReadRoot(const std::string& document);
    // The document showing only the picture's rows from `top`, `rows` of them, at `scale`.
    std::string Band(float scale, int top, int rows) const;

    std::string document_;
    std::optional<Root> root_;
};

}  // namespace engine
