/*
 * Runs the beats as one awaited sequence; the even number of yoyo halves ends at the scale it
 * began with.
 */
#include "effects/WMXC.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

engine::Task WMXC::Beat() {
    engine::Node& node = GetNode();
    engine::TweenHandle beat = engine::DoScale(node, 1.2f, kBeatSeconds);
    co_await beat.SetLoops(kHalfBeats, engine::LoopType::Yoyo);
    co_await engine::DoScale(node, 1.0f, kBeatSeconds);
    node.SetActive(false);  // last: it ends this sequence
}
