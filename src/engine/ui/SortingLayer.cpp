/*
 * Finds a node's first enabled sorting layer and puts collected layers in drawing order.
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

const SortingLayer* LayerOf(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* layer = dynamic_cast<const SortingLayer*>(node.ComponentAt(i));
        if (layer && layer->Enabled()) return layer;
    }
    return nullptr;
}

void SortLayers(std::vector<LayerVisit>& layers) {
    // Orders 2, 0, 2 become 0, 2, 2, with the two equal ones unswapped.
    std::stable_sort(layers.begin(), layers.end(), [](const LayerVisit& a, const LayerVisit& b) { return a.order < b.order; });
}

}  // namespace engine
