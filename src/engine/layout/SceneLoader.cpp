/*
 * Swaps the content of the scene root for a newly built layout, at once through Load or later
 * through LoadAsync and ApplyPending. Nodes listed in `kept_` are passed over when the old content
 * is destroyed.
 */
#include "engine/layout/SceneLoader.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneLoader::SceneLoader(Scene& scene, LayoutLoader& layouts) : scene_(scene), layouts_(layouts) {}

bool SceneLoader::Load(std::string_view layoutPath) {
    // Built before anything goes, so a broken scene leaves the running one alone.
    auto content = layouts_.Build(layoutPath);
    if (!content) {
        Log::Error("the scene '" + std::string(layoutPath) + "' cannot be loaded; the current one stays");
        return false;
    }
    Node& root = scene_.Root();
    // Gathered first, so the walk by index does not run over a child list that is being emptied.
    std::vector<Node*> leaving;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (!IsKept(*root.Child(i))) leaving.push_back(root.Child(i));
    }
    for (Node* node : leaving) scene_.DestroyImmediate(*node);
    std::erase_if(kept_, [](const NodeRef& ref) { return !ref; });
    root.AddChild(std::move(content));
    current_ = std::string(layoutPath);
    ++loads_;
    loadedAt_ = scene_.GetClock().Now();
    return true;
}

void SceneLoader::LoadAsync(std::string layoutPath) { pending_ = std::move(layoutPath); }

void SceneLoader::ApplyPending() {
    if (!pending_) return;
    std::string path = std::move(*pending_);
    // Cleared before loading, so a request made while Load runs is left for the next call.
    pending_.reset();
    Load(path);
}

void SceneLoader::KeepAcrossLoads(Node& node) {
    if (IsKept(node)) return;
    // Load looks only at the root's direct children, so a kept node has to be one of them.
    if (node.Parent() != &scene_.Root()) node.SetParent(scene_.Root());
    kept_.emplace_back(&node);
}

bool SceneLoader::IsKept(const Node& node) const {
    return std::any_of(kept_.begin(), kept_.end(), [&](const NodeRef& ref) { return ref.Get() == &node; });
}

}  // namespace engine
