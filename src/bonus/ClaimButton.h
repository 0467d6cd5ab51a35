// A row's claim button: bright while a press claims, greyed while a press
// only says what is still missing.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

inline void ShowClaimReady(engine::Node* button, bool ready) {
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (image) image->color = ready ? engine::Color::White() : engine::Color{150, 150, 150, 255};
}
