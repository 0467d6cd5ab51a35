// A node of the scene tree: a name, an active flag, a rectangle laid out in
// its parent's rectangle (anchors, pivot, anchored position, size), scale and
// rotation, children and components. Nodes are owned by their parent; the
// scene owns the root.
//
// Layout follows the usual UI convention: y points up, a node's local origin
// is its pivot, and its anchors are fractions of the parent's rectangle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class Node;

// A weak reference to a node: Get() is null once the node is destroyed.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(const Node* node);
    // No lock(): nodes live on the main thread, so a live slot can be read
    // directly, without the two atomic updates a lock costs.
    Node* Get() const { return alive_.expired() ? nullptr : *slot_; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const NodeRef& o) const { return Get() == o.Get(); }

private:
    std::weak_ptr<Node*> alive_;
    Node* const* slot_ = nullptr;  // the node's own entry, read only while alive_ holds
};

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};
};

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- tree ---
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t i) const { return children_[i].get(); }
    // Adds `child` as the last child, keeping its local layout; starts its
    // life (Awake, OnEnable) when this node is live in a scene.
    Node& AddChild(std::unique_ptr<Node> child);
    // Creates and adds an empty child.
    Node& CreateChild(std::string name);
    // Moves this node under `newParent` (as last child), keeping its local layout.
    void SetParent(Node& newParent);
    // Detaches this node from its parent and hands over ownership.
    std::unique_ptr<Node> Detach();
    // Finds a descendant by a slash-separated path of names ("A/B/C").
    Node* Find(std::string_view path) const;
    std::string Path() const;  // slash-separated names from the root (root excluded)
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    // --- activation ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- layout ---
    RectTransform rect;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise

    Vec2 AnchoredPosition() const { return rect.anchoredPosition; }
    void SetAnchoredPosition(Vec2 p) { rect.anchoredPosition = p; }
    Vec2 Size() const;  // resolved size (stretching anchors included)
    void SetSize(Vec2 size);  // sets sizeDelta so that Size() becomes `size`
    Vec2 LocalPosition() const;  // the pivot's position in the parent's local space
    Affine2 LocalToParent() const;
    Affine2 LocalToWorld() const;
    Vec2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
    void SetWorldPosition(Vec2 world);
    // The node's rectangle in local space: min corner and size.
    Vec2 RectMin() const;

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return AttachComponent(std::move(component)); }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (auto* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& c : children_) {
            if (auto* t = c->GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t i) const { return components_[i].get(); }

    // --- life ---
    Scene* GetScene() const { return scene_; }
    bool IsLive() const;  // in a scene and not being destroyed
    bool IsDestroying() const { return destroying_; }
    // Destroy was asked for (it happens at the end of the frame) or is under way.
    bool DestroyRequested() const { return destroyRequested_ || destroying_; }
    NodeRef Ref() const { return NodeRef(this); }

private:
    friend class Scene;
    friend class NodeRef;
    friend class Component;
    Component& AttachComponent(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    // Something that may update was added at or below this node: its ancestors walk down to it again.
    void MarkMayUpdate();
    Vec2 ParentSize() const;
    Vec2 ParentRectMin() const;

    std::string name_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool destroyRequested_ = false;
    // Whether a component at or below this node may have an Update of its own; false only once the
    // scene's frame walk found none, so a frame skips the many subtrees of pictures and texts. A hidden
    // node's mark is its own: it does not keep its parent's, so hidden parts are not walked either.
    bool mayUpdate_ = true;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Node*> alive_;
};

}  // namespace engine
