// A picture (or a plain colour box when it has no sprite) stretched over its
// node's rectangle, tinted by its colour, optionally filled only in part
// (horizontal, vertical or radial) for bars and timers.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    explicit Image(std::string spritePath = {}) : sprite(std::move(spritePath)) {}

    std::string sprite;  // resource path ("Image/star/kuai_05"); empty draws a plain box
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    int fillOrigin = 0;       // see SpriteDraw::fillOrigin
    bool fillClockwise = true;
    bool flipX = false;       // mirror the picture (mirrored layouts)

    void SetSprite(std::string path) { sprite = std::move(path); }

    bool Draw(const Placement& at, DrawCommand& slot) const override;
};

}  // namespace engine
