/*
 * Each opening restarts the icon from zero size and begins a two-second wait, at whose end the
 * overlay is asked for its animation before the toast hides its node.
 */
#include "screens/FakeToastPanel.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "host/ReceiverState.h"

namespace {
constexpr double kIconGrowth = 0.5;
constexpr double kShown = 2.0;
}  // namespace

void FakeToastPanel::OnOpened() {
    if (engine::Node* icon = Part("CupIconImg")) {
        icon->scale = {0.0f, 0.0f};
        engine::DoScale(*icon, 1.0f, kIconGrowth);
    }
    StartCoroutine(HideAfterShowing());
}

engine::Task FakeToastPanel::HideAfterShowing() {
    co_await engine::WaitSeconds(kShown);
    Forward("the overlay", ReceiverState::routes.overlay, "CupFlyAnim", std::string());
    GetNode().SetActive(false);
}
