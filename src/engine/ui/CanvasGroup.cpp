/*
 * Answers whether a node may be used or hit by asking the groups on it and on each ancestor, up to
 * the root.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
template <class Pred>
bool AllGroups(const Node& node, Pred pred) {
    for (const Node* n = &node; n; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            auto* g = dynamic_cast<const CanvasGroup*>(n->ComponentAt(i));
            // The first enabled group that refuses decides; disabled ones have no say, and without
            // groups the answer is yes.
            if (g && g->Enabled() && !pred(*g)) return false;
        }
    }
    return true;
}
}  // namespace

bool GroupsAllowInteraction(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.interactable; });
}

bool GroupsAllowRaycasts(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine
