/*
 * Switches three optional child nodes to match a card's state; a layout without one of them still
 * works.
 */
#include "bonus/SignItem.h"

#include "engine/scene/Node.h"

void SignItem::SetItemState(int state) {
    if (state < 0 || state > 2) return;
    auto show = [this](const char* part, bool shown) {
        if (engine::Node* node = GetNode().Find(part)) node->SetActive(shown);
    };
    show("Complete", state == 2);
    show("Mask", state == 2);
    show("Receive", state == 1);
}
