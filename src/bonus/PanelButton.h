// A bonus entry's button: its press opens the dialog its layout names
// (`dialog`), made on first use and shown over what is open.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class PanelButton : public engine::Component {
public:
    explicit PanelButton(std::string dialog) : dialog_(std::move(dialog)) {}

protected:
    void Awake() override;

private:
    std::string dialog_;
};
