/*
 * Awake records the starting place once, and each showing runs Fly from there, so the end of one
 * flight does not shift the next.
 */
#include "effects/GXGG.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

void GXGG::Awake() { GVec = GetNode().WorldPosition(); }

void GXGG::OnEnable() { StartCoroutine(Fly()); }

engine::Task GXGG::Fly() {
    engine::Node& node = GetNode();
    engine::Node* parent = node.Parent();
    engine::Node* origin = parent ? parent->Find(GXGGOrigin) : nullptr;
    if (!origin) engine::Log::Warning("GXGG on '" + node.Name() + "' finds no '" + GXGGOrigin + "'; it only pops");
    node.SetWorldPosition(GVec);
    node.scale = {1.0f, 1.0f};
    co_await engine::DoScale(node, 1.3f, kGrowSeconds);
    // Not awaited, so the move runs together with the shrink below, which lasts equally long.
    if (origin) engine::DoMove(node, origin->WorldPosition(), kFlySeconds);
    co_await engine::DoScale(node, 0.6f, kFlySeconds);
}
