#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    auto it = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
    return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff() {
    auto toggles = toggles_;  // callbacks may change the membership
    for (Toggle* t : toggles) t->SetIsOn(false);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
    // The toggle that joins switched on wins, as if it had just been chosen.
    if (toggle.IsOn()) TurnOthersOff(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::TurnOthersOff(const Toggle& keep) {
    auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t != &keep) t->SetIsOn(false);
    }
}

}  // namespace engine
