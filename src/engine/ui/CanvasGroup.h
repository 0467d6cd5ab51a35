// A transparency group: its alpha multiplies everything drawn in its subtree;
// it can switch the subtree's controls off (they still block the pointer) or
// take the subtree out of hit testing altogether.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Node;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Whether the enabled groups on `node` and its ancestors leave its controls working.
bool GroupsAllowInteraction(const Node& node);
// Whether the enabled groups on `node` and its ancestors let the pointer reach it.
bool GroupsAllowRaycasts(const Node& node);

}  // namespace engine
