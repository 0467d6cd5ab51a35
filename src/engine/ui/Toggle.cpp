/*
 * Flips a switch and keeps its mark and group in step. Awake turns the paths into node references,
 * which OnEnable needs in order to register with the group; OnDisable leaves it again. Value
 * changes go through Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Log.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::Group() const {
    Node* n = groupNode_.Get();
    return n ? n->GetComponent<ToggleGroup>() : nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // A toggle that is not active only remembers the new group and joins it in OnEnable.
    bool registered = IsActiveAndEnabled();
    if (registered) {
        if (auto* old = Group()) old->Unregister(*this);
    }
    groupNode_ = newGroup ? newGroup->GetNode().Ref() : NodeRef();
    if (registered && newGroup) newGroup->Register(*this);
}

void Toggle::Awake() {
    Node& self = GetNode();
    if (!graphicPath_.empty()) {
        graphicNode_ = NodeRef(FindFrom(self, graphicPath_));
        if (!graphicNode_) Log::Warning("toggle '" + self.Path() + "' has no mark node '" + graphicPath_ + "'");
    }
    if (!groupPath_.empty()) {
        Node* g = FindFrom(self, groupPath_);
        if (g && g->GetComponent<ToggleGroup>()) {
            groupNode_ = g->Ref();
        } else {
            Log::Warning("toggle '" + self.Path() + "' names no toggle group at '" + groupPath_ + "'");
        }
    }
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (auto* g = Group()) g->Register(*this);
}

void Toggle::OnDisable() {
    if (auto* g = Group()) g->Unregister(*this);
}

void Toggle::Click() {
    ToggleGroup* g = Group();
    if (isOn_ && g && !g->allowSwitchOff) return;  // a group without "none" keeps its choice
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // Stored before the group and the listener run, so calls they make back see the new value.
    isOn_ = on;
    ShowGraphic();
    if (on && IsActiveAndEnabled()) {
        // The others go off first, so their listeners run before this one's. notify covers this
        // toggle only: the others still report their change.
        if (auto* g = Group()) g->TurnOthersOff(*this);
    }
    if (notify && onValueChanged) onValueChanged(on);
}

void Toggle::ShowGraphic() {
    if (Node* mark = graphicNode_.Get()) mark->SetActive(isOn_);
}

}  // namespace engine
