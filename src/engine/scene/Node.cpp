/*
 * Keeps a tree in which each parent owns its children and a child points back to its parent, and
 * tells the scene when a subtree's effective activity changes. Positions and sizes are not cached:
 * they are worked out from the parent chain at each call. The scene pointer is copied to every
 * node of a subtree, and the may-update mark climbs to the ancestors, so code that moves a node
 * has to bring both up to date.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

// Takes the cell that ~Node sets to null, which tells the reference that the node is gone.
NodeRef::NodeRef(const Node* node) {
    if (!node) return;
    alive_ = node->alive_;
    slot_ = node->alive_.get();
}

Node::Node(std::string name) : name_(std::move(name)), alive_(std::make_shared<Node*>(this)) {}

// The cell is nulled before the teardown, so a NodeRef read from a child's or component's
// destructor already finds no node.
Node::~Node() {
    *alive_ = nullptr;
    // Children go first so that no component sees a half-destroyed parent.
    children_.clear();
    components_.clear();
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // A subtree built beforehand may hold components already, and their marks stopped climbing at
    // its root.
    if (ref.mayUpdate_) MarkMayUpdate();
    if (scene_) {
        // The whole subtree must know its scene before OnAttached is told of it.
        ref.SetSceneRecursive(scene_);
        scene_->OnAttached(ref);
    }
    return ref;
}

Node& Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

// Hands ownership to the caller: dropping the result destroys the subtree. A node without a parent
// gives null.
std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    Node* parent = parent_;
    auto it = std::find_if(parent->children_.begin(), parent->children_.end(),
                           [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    parent->children_.erase(it);
    bool wasActive = scene_ && parent->ActiveInHierarchy() && activeSelf_;
    // Parent and scene are still set here, so OnDisable hooks can reach them, though the parent no
    // longer lists this node.
    if (wasActive) scene_->DeactivateTree(*this);
    parent_ = nullptr;
    SetSceneRecursive(nullptr);
    return self;
}

// Moves a node that already has a parent. Activity before and after is compared, so going from one
// active parent to another in the same scene runs no activation hooks.
void Node::SetParent(Node& newParent) {
    if (&newParent == parent_) return;
    Scene* scene = scene_;
    bool wasActive = scene && ActiveInHierarchy();
    Node* parent = parent_;
    auto it = std::find_if(parent->children_.begin(), parent->children_.end(),
                           [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    parent->children_.erase(it);
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    if (mayUpdate_) newParent.MarkMayUpdate();
    if (newParent.scene_ != scene) SetSceneRecursive(newParent.scene_);
    bool nowActive = scene_ && ActiveInHierarchy();
    // Goes to the old scene, as scene_ may have changed above.
    if (wasActive && !nowActive && scene) scene->DeactivateTree(*this);
    if (!wasActive && nowActive) scene_->ActivateTree(*this);
}

// Empty parts are skipped, so "a//b/" finds the same node as "a/b", and an empty path gives this
// node. Among children of one name the first not being destroyed is taken, with no going back: if
// it lacks the next part, the result is null.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part && !c->destroying_) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Node*>(current);
}

// The root's name is left out: "Ok" under "Menu" under the root gives "Menu/Ok", and the root
// itself gives an empty path.
std::string Node::Path() const {
    if (!parent_) return {};
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

std::size_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::size_t from = SiblingIndex();
    // The index counts after removal: in a, b, c, moving a to 1 gives b, a, c; moving it to 5 is
    // clamped to 2 and gives b, c, a.
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->activeSelf_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    // The frame walk left the parent unmarked while this was hidden.
    if (active && mayUpdate_ && parent_) parent_->MarkMayUpdate();
    // Under a hidden parent the effective state stays the same, so only the flag is kept.
    if (!scene_ || !parentActive || destroying_) return;
    if (active) {
        scene_->ActivateTree(*this);
    } else {
        activeSelf_ = true;  // OnDisable hooks still see an active node
        scene_->DeactivateTree(*this);
        activeSelf_ = false;
    }
}

bool Node::IsLive() const { return scene_ && !destroying_; }

Vec2 Node::ParentSize() const {
    return parent_ ? parent_->Size() : Vec2{};
}

// Anchors 0 to 1 in a parent 100 wide with a sizeDelta of -20 give 80. A root has a zero parent
// size, so its size is its sizeDelta.
Vec2 Node::Size() const {
    Vec2 ps = ParentSize();
    return {rect.sizeDelta.x + (rect.anchorMax.x - rect.anchorMin.x) * ps.x,
            rect.sizeDelta.y + (rect.anchorMax.y - rect.anchorMin.y) * ps.y};
}

void Node::SetSize(Vec2 size) {
    Vec2 ps = ParentSize();
    rect.sizeDelta = {size.x - (rect.anchorMax.x - rect.anchorMin.x) * ps.x,
                      size.y - (rect.anchorMax.y - rect.anchorMin.y) * ps.y};
}

// The pivot is the origin of a node's own space: 100 wide with pivot 0.5 starts at -50.
Vec2 Node::RectMin() const {
    Vec2 s = Size();
    return {-rect.pivot.x * s.x, -rect.pivot.y * s.y};
}

Vec2 Node::ParentRectMin() const { return parent_ ? parent_->RectMin() : Vec2{}; }

// The pivot's place in the parent's space. With a parent 200 wide and pivot 0.5, its left edge is
// -100; anchors 0.5 to 1 span 0 to 100, pivot 0.5 picks 50, and an anchoredPosition of 10 gives
// 60.
Vec2 Node::LocalPosition() const {
    if (!parent_) return rect.anchoredPosition;
    Vec2 ps = ParentSize();
    Vec2 pmin = ParentRectMin();
    Vec2 boxMin{pmin.x + rect.anchorMin.x * ps.x, pmin.y + rect.anchorMin.y * ps.y};
    Vec2 boxMax{pmin.x + rect.anchorMax.x * ps.x, pmin.y + rect.anchorMax.y * ps.y};
    Vec2 ref{boxMin.x + (boxMax.x - boxMin.x) * rect.pivot.x, boxMin.y + (boxMax.y - boxMin.y) * rect.pivot.y};
    return ref + rect.anchoredPosition;
}

// A point is scaled first, then rotated, then moved, so scale and rotation act about the pivot.
Affine2 Node::LocalToParent() const {
    Affine2 m = Affine2::Translate(LocalPosition());
    if (rotation != 0.0f) m = m * Affine2::Rotate(rotation);
    if (scale.x != 1.0f || scale.y != 1.0f) m = m * Affine2::Scale(scale);
    return m;
}

Affine2 Node::LocalToWorld() const {
    Affine2 m = LocalToParent();
    for (const Node* n = parent_; n; n = n->parent_) m = n->LocalToParent() * m;
    return m;
}

void Node::SetWorldPosition(Vec2 world) {
    Vec2 local = world;
    if (parent_) {
        // Without an inverse, as under a parent scaled to zero, the world position is used as the
        // local one.
        if (auto inv = parent_->LocalToWorld().Inverse()) local = inv->Apply(world);
    }
    // Anchors and pivot stay, so shifting by the difference is enough: from local 60 to 75, an
    // anchoredPosition of 10 becomes 25.
    rect.anchoredPosition = rect.anchoredPosition + (local - LocalPosition());
}

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.node_ = this;
    components_.push_back(std::move(component));
    MarkMayUpdate();
    // Comes after node_ is set, since hooks may ask for their node.
    if (scene_ && !destroying_ && ActiveInHierarchy()) scene_->EnableComponent(ref);
    return ref;
}

void Node::MarkMayUpdate() {
    // A node that may update has ancestors that may too, so the climb ends at the first such one.
    for (Node* n = this; n && !n->mayUpdate_; n = n->parent_) n->mayUpdate_ = true;
}

// Only sets pointers; callers run the activation hooks themselves.
void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

}  // namespace engine
