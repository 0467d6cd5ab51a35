// Shows what is under its object mirrored left to right, as a camera whose picture is flipped: the
// object's horizontal scale is negated once, when it starts (pictures flip with it, texts stay readable).
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

class MirrorCamera : public engine::Component {
public:
    // Mirrors what `camera` shows, left to right; a second call mirrors it back.
    static void MirrorFlipCamera(engine::Node& camera);

protected:
    void Start() override;
};
