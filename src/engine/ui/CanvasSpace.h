// World space against canvas space. World: origin at the canvas centre, y up,
// rotations counter-clockwise. Canvas: pixels of the 1080 x 1920 reference,
// origin top-left, y down, DrawBox angles clockwise.
#pragma once

#include "engine/core/CanvasSize.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Node;

inline Vec2 WorldToCanvas(Vec2 world) { return {world.x + kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - world.y}; }
inline Vec2 CanvasToWorld(Vec2 canvas) { return {canvas.x - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - canvas.y}; }

// Where `node`'s rectangle lands on the canvas under its world transform `world`.
Placement PlaceOnCanvas(const Node& node, const Affine2& world, float alpha);

// Whether the world point lies in `node`'s rectangle under its world transform.
bool RectContains(const Node& node, const Affine2& world, Vec2 worldPoint);

}  // namespace engine
