// The base of controls that take pointer presses: Button, PressTarget, Toggle.
// PointerInput gives a press to the first enabled control found from the hit
// graphic up through its parents; a control that is not interactable then
// swallows the press.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    // Enabled on an active node, interactable, and no CanvasGroup above switches it off.
    bool IsInteractable() const;

protected:
    friend class PointerInput;
    virtual void PointerDown() {}
    // The pointer lifted, wherever it is; press feedback ends here, before
    // the release is hit-tested, so it cannot move the control off the pointer.
    virtual void PointerUp() {}
    // Released over this control.
    virtual void Click() {}
};

}  // namespace engine
