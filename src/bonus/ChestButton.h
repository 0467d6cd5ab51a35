// The board's chest control: its press opens the treasure chest placed beside it.
#pragma once

#include "engine/scene/Component.h"

class ChestButton : public engine::Component {
protected:
    void Awake() override;

private:
    void Press();
};
