// Keeps at most one of its enabled toggles on: turning one on switches the
// others off. Without allowSwitchOff a click cannot turn the chosen one off.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnOthersOff(const Toggle& keep);

    std::vector<Toggle*> toggles_;  // the enabled ones; they leave when disabled
};

}  // namespace engine
