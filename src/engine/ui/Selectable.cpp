/*
 * Combines the control's own switch, its active state and its canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetNode());
}

}  // namespace engine
