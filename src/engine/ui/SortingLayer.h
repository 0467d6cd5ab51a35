// Lifts a subtree out of the normal drawing order: it draws after (above) the
// rest of the tree, layers in ascending sortingOrder, and takes presses before
// what lies under it. A selected piece uses one to stay visible and pressable
// above a dimming mask.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

class SortingLayer : public Component {
public:
    int sortingOrder = 0;
};

// A layer root with what it needs to be visited on its own.
struct LayerVisit {
    const Node* node;
    Affine2 parentWorld;
    float parentAlpha;
    int order;
};

// The enabled sorting layer on `node`, or null.
const SortingLayer* LayerOf(const Node& node);

// Stable-sorts layers by their order (tree order among equals).
void SortLayers(std::vector<LayerVisit>& layers);

}  // namespace engine
