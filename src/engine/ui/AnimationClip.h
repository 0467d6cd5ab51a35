// A clip of an Animator: tracks that drive one property of a node through
// timed keys, each segment eased, and optionally the clip that follows it.
// Described in layouts as
//
//   "Pop": { "tracks": [ { "path": "Icon", "property": "scale",
//                          "keys": [[0, 0.8], [0.2, [1.1, 1.1]], [0.3, 1]], "ease": "OutQuad" } ],
//            "then": "Idle" }
//
// Properties: "scale" (number or [x, y]), "pos" ([x, y], anchored position),
// "rotation" (degrees), "alpha" (of the node's CanvasGroup), "active"
// (true/false or 1/0, switched at its keys rather than blended).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Ease.h"

namespace engine {

enum class AnimProperty { Scale, Position, Rotation, Alpha, Active };

struct AnimKey {
    float time = 0.0f;  // seconds from the clip's start
    Vec2 value;         // single values in x
};

struct AnimTrack {
    std::string path;  // from the animator's node; "" is the node itself
    AnimProperty property = AnimProperty::Scale;
    std::vector<AnimKey> keys;  // by time
    Ease ease = Ease::Linear;

    // The value at `t` seconds: held before the first and after the last key.
    Vec2 Sample(float t) const;
};

struct AnimationClip {
    std::vector<AnimTrack> tracks;
    std::string then;  // the clip that plays when this one ends; "" stops

    float Length() const;  // the last key's time

    // Reads a clip's layout description; malformed tracks are logged and left out.
    static AnimationClip FromLayout(const nlohmann::json& description, std::string_view name);
};

}  // namespace engine
