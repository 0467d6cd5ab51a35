/*
 * Flips the sign of the horizontal scale and keeps its size: 1.5 becomes -1.5.
 */
#include "effects/MirrorCamera.h"

#include "engine/scene/Node.h"

void MirrorCamera::MirrorFlipCamera(engine::Node& camera) { camera.scale.x = -camera.scale.x; }

void MirrorCamera::Start() { MirrorFlipCamera(GetNode()); }
