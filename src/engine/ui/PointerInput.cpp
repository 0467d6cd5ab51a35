/*
 * Finds the node under the pointer by walking the tree against the drawing order, then drives the
 * control at or above it. HitTest tries the sorting layers first and the rest of the tree last.
 * The pressed control is kept from PointerDown to PointerUp together with a reference to its node,
 * and the release clicks only when it lands on that same control. Click and ClickPath skip hit
 * testing and call the control directly.
 */
#include "engine/ui/PointerInput.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SortingLayer.h"

namespace engine {

namespace {

template <class T>
T* FirstEnabled(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* c = dynamic_cast<T*>(node.ComponentAt(i));
        if (c && c->Enabled()) return c;
    }
    return nullptr;
}

bool IsRaycastTarget(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* g = dynamic_cast<const Graphic*>(node.ComponentAt(i));
        if (g && g->Enabled() && g->raycastTarget) return true;
    }
    return false;
}

// The control an event at `node` goes to: the first enabled one up the parents.
Selectable* ControlFor(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        if (auto* s = FirstEnabled<Selectable>(*n)) return s;
    }
    return nullptr;
}

}  // namespace

std::string_view ClickResultName(ClickResult result) {
    switch (result) {
        case ClickResult::Clicked: return "clicked";
        case ClickResult::NotFound: return "not found";
        case ClickResult::Inactive: return "inactive";
        case ClickResult::NotInteractable: return "not interactable";
    }
    return "unknown";
}

Node* PointerInput::HitIn(Node& node, const Affine2& parentWorld, Vec2 worldPoint, bool layerRoot) const {
    if (!node.ActiveSelf() || node.IsDestroying()) return nullptr;
    if (!layerRoot && LayerOf(node)) return nullptr;  // tried on its own, above the rest
    if (auto* group = FirstEnabled<const CanvasGroup>(node); group && !group->blocksRaycasts) return nullptr;
    Affine2 world = parentWorld * node.LocalToParent();
    // Children draw over their parent, later siblings over earlier ones.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        // layerRoot stays false here, so a layer nested inside another is left out as well and
        // tried as its own entry.
        if (Node* hit = HitIn(*node.Child(i), world, worldPoint)) return hit;
    }
    // The node's own rectangle is tested only after its children, so a child reaching outside its
    // parent can still be hit.
    return IsRaycastTarget(node) && RectContains(node, world, worldPoint) ? &node : nullptr;
}

Node* PointerInput::HitTest(Vec2 canvasPos) const {
    Vec2 point = CanvasToWorld(canvasPos);
    // Sorting layers lie above the rest of the tree: the last drawn is tried first.
    std::vector<LayerVisit> layers;
    CollectLayers(root_, Affine2{}, layers);
    SortLayers(layers);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (Node* hit = HitIn(const_cast<Node&>(*it->node), it->parentWorld, point, true)) return hit;
    }
    return HitIn(root_, Affine2{}, point);
}

// Prunes as HitIn does, so a layer in an inactive subtree or under a group that does not block
// raycasts is not collected. The walk continues below a layer, since layers can nest. The parent
// transform is saved so that HitIn can start at the layer without visiting its ancestors.
void PointerInput::CollectLayers(const Node& node, const Affine2& parentWorld, std::vector<LayerVisit>& out) const {
    if (!node.ActiveSelf() || node.IsDestroying()) return;
    if (auto* group = FirstEnabled<const CanvasGroup>(node); group && !group->blocksRaycasts) return;
    // Hit testing reads no alpha, so 1 merely fills that field.
    if (const SortingLayer* layer = LayerOf(node)) out.push_back({&node, parentWorld, 1.0f, layer->sortingOrder});
    Affine2 world = parentWorld * node.LocalToParent();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectLayers(*node.Child(i), world, out);
}

Selectable* PointerInput::Pressed() const { return pressedNode_ ? pressed_ : nullptr; }

Node* PointerInput::PointerDown(Vec2 canvasPos) {
    if (Selectable* stale = Pressed()) stale->PointerUp();  // a release we never saw
    pressed_ = nullptr;
    pressedNode_ = {};
    Node* hit = HitTest(canvasPos);
    Selectable* control = hit ? ControlFor(*hit) : nullptr;
    if (!control || !control->IsInteractable()) return nullptr;
    pressed_ = control;
    pressedNode_ = control->GetNode().Ref();
    control->PointerDown();
    return &control->GetNode();
}

Node* PointerInput::PointerUp(Vec2 canvasPos) {
    Selectable* control = Pressed();
    // Cleared before the handlers run, so a handler that starts another press finds none pending.
    pressed_ = nullptr;
    pressedNode_ = {};
    if (!control) return nullptr;
    control->PointerUp();
    Node* hit = HitTest(canvasPos);
    // Compares controls, not nodes: pressing one child graphic of a button and releasing on
    // another still clicks.
    if (!hit || ControlFor(*hit) != control || !control->IsInteractable()) return nullptr;
    control->Click();
    return &control->GetNode();
}

ClickResult PointerInput::Click(Node& node) {
    if (!node.ActiveInHierarchy() || node.IsDestroying()) return ClickResult::Inactive;
    Selectable* control = ControlFor(node);
    if (!control || !control->IsInteractable() || !GroupsAllowRaycasts(node)) return ClickResult::NotInteractable;
    // A handler may destroy the control's node, so the reference is tested before each later call.
    NodeRef alive = control->GetNode().Ref();
    control->PointerDown();
    if (alive) control->PointerUp();
    if (alive) control->Click();
    return ClickResult::Clicked;
}

ClickResult PointerInput::ClickPath(std::string_view path) {
    Node* node = root_.Find(path);
    return node ? Click(*node) : ClickResult::NotFound;
}

}  // namespace engine
