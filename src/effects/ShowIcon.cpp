/*
 * StartTween checks what the flight needs and shows the icon; Fly then waits, moves the parent and
 * resets it. The icon travels only because it is a child of the node that moves.
 */
#include "effects/ShowIcon.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

void ShowIcon::StartTween(int index, bool i) {
    engine::Node& node = GetNode();
    // Fly dereferences the parent without a check of its own, so it must exist here.
    if (!node.Parent()) return;
    // The index matters only when i is false; with three targets, 0 to 2 pass and 3 is refused.
    if (!i && (index < 0 || static_cast<std::size_t>(index) >= targetList.size())) {
        engine::Log::Warning("ShowIcon on '" + node.Name() + "' has no target " + std::to_string(index) + " of " +
                             std::to_string(targetList.size()) + "; it does not fly");
        return;
    }
    node.SetActive(true);
    StartCoroutine(Fly(index, i));
}

engine::Task ShowIcon::Fly(int index, bool i) {
    co_await engine::WaitSeconds(kWaitSeconds);
    engine::Node& parent = *GetNode().Parent();
    engine::TweenHandle move;
    if (i) {
        move = engine::DoAnchorPos(parent, kFixedPlace, kMoveSeconds);
    } else {
        engine::Node* holder = parent.Parent();
        engine::Node* target = holder ? holder->Find(targetList[static_cast<std::size_t>(index)]) : nullptr;
        if (!target) {
            engine::Log::Warning("ShowIcon finds no target '" + targetList[static_cast<std::size_t>(index)] + "'");
            co_return;
        }
        move = engine::DoMove(parent, target->WorldPosition(), kMoveSeconds);
    }
    co_await move;
    // Reset only after the move has ended, or the icon would vanish in mid-flight.
    parent.SetAnchoredPosition({0.0f, 0.0f});
    parent.scale = {0.0f, 0.0f};
    GetNode().SetActive(false);  // last: it ends this sequence
}
