/*
 * Plays the two-step scale pop that opens or closes a panel. Both entry points go through Pop,
 * which starts two tweens and hands them to the PanelPop component on the panel; that component
 * remembers them so the next pop can cancel them.
 */
#include "views/Tools.h"

#include <utility>

#include "engine/scene/Component.h"

namespace {

constexpr double kStepSeconds = 0.2;
constexpr float kOvershoot = 1.2f;

// The pop running on a panel; it lives and dies with the panel, like its tweens.
class PanelPop : public engine::Component {
public:
    // Cancels the previous pop and keeps this one.
    void Replace(engine::TweenHandle first, engine::TweenHandle last) {
        // Both steps must go: the delayed second one would otherwise still rescale the panel
        // during the new pop.
        first_.Kill();
        last_.Kill();
        first_ = first;
        last_ = last;
    }

private:
    engine::TweenHandle first_;
    engine::TweenHandle last_;
};

engine::TweenHandle Pop(engine::Node& panel, float end, std::function<void()> callback) {
    auto* pop = panel.GetComponent<PanelPop>();
    if (!pop) pop = &panel.AddComponent<PanelPop>();
    auto first = engine::DoScale(panel, kOvershoot, kStepSeconds).SetEase(engine::Ease::Linear);
    // The delay equals the first step's length, so this step runs from 0.2 s to 0.4 s.
    auto last = engine::DoScale(panel, end, kStepSeconds).SetDelay(kStepSeconds).SetEase(engine::Ease::Linear);
    if (callback) last.OnComplete(std::move(callback));
    pop->Replace(first, last);
    return last;
}

}  // namespace

engine::TweenHandle Tools::OpenPanelAnimator(engine::Node& panel, std::function<void()> callback) {
    panel.scale = {0.0f, 0.0f};
    return Pop(panel, 1.0f, std::move(callback));
}

engine::TweenHandle Tools::ClosePanelAnimator(engine::Node& panel, std::function<void()> callback) {
    return Pop(panel, 0.0f, std::move(callback));
}
