// Routes pointer presses to controls. A press goes to the topmost graphic
// that is a raycast target under the pointer (the last one drawn), then to the
// first enabled control (Button, PressTarget, Toggle) from that node up its
// parents; without one, or when that control is not interactable, the press
// is swallowed, so a panel blocks what lies under it. A CanvasGroup that does
// not block raycasts takes its subtree out of hit testing.
//
// PressTargets act on the press; Buttons and Toggles on a release over the
// same control. Scripted clicks go through the same controls.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Selectable;
struct LayerVisit;

enum class ClickResult {
    Clicked,
    NotFound,         // no node at the path
    Inactive,         // the node or one of its parents is inactive
    NotInteractable,  // no enabled control, or it (or a CanvasGroup above) is switched off
};

std::string_view ClickResultName(ClickResult result);  // "clicked", "not found", ...

class PointerInput {
public:
    explicit PointerInput(Node& root) : root_(root) {}

    // Positions are canvas pixels. Each returns the node of the control that
    // acted (pressed, or clicked on release), or null.
    Node* PointerDown(Vec2 canvasPos);
    Node* PointerUp(Vec2 canvasPos);

    // A click as if a user tapped the control at or above `node`.
    ClickResult Click(Node& node);
    // The same for the node at a path from the root.
    ClickResult ClickPath(std::string_view path);

    // The topmost raycast-target node under a canvas point, or null.
    Node* HitTest(Vec2 canvasPos) const;

private:
    Node* HitIn(Node& node, const Affine2& parentWorld, Vec2 worldPoint, bool layerRoot = false) const;
    void CollectLayers(const Node& node, const Affine2& parentWorld, std::vector<LayerVisit>& out) const;
    Selectable* Pressed() const;

    Node& root_;
    Selectable* pressed_ = nullptr;
    NodeRef pressedNode_;  // pressed_ is valid while its node lives
};

}  // namespace engine
