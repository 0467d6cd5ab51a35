// An on/off switch: a click flips it, a child node (its check mark) shows
// while it is on, and it may belong to a ToggleGroup that keeps at most one
// of its toggles on. The paths to the mark and the group lead from the
// toggle's own node ("Checkmark", ".."); they are followed when it wakes.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    // `graphic`: the node shown while on; `group`: a node with a ToggleGroup.
    explicit Toggle(bool on = false, std::string graphic = {}, std::string group = {})
        : isOn_(on), graphicPath_(std::move(graphic)), groupPath_(std::move(group)) {}

    std::function<void(bool)> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Calls onValueChanged when the value changes; turning on switches the
    // group's other toggles off.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* newGroup);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Click() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_;
    std::string graphicPath_;
    std::string groupPath_;
    NodeRef graphicNode_;
    NodeRef groupNode_;
};

}  // namespace engine
