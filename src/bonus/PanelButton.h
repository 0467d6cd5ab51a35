// A board control that opens a bonus panel: the panel at `panel`, found from
// the control's parent upwards (the chest's panel beside its control, a
// feature's panel in the board from its entry in the bonus hub). Inside the
// hub a press closes the hub first, so the panel is the one dialog shown.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"

class Dialog;

class PanelButton : public engine::Component {
public:
    explicit PanelButton(std::string panel) : panel_(std::move(panel)) {}

    void Press();

protected:
    void Awake() override;

private:
    Dialog* FindPanel() const;

    std::string panel_;
};
