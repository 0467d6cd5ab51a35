// Small helpers the screens share. The panel animation pops a dialog in
// (scale 0 -> 1.2 -> 1) or out (1 -> 1.2 -> 0), 0.2 s per step, linear, and
// then runs the callback (a closing caller hides the panel there). A new pop
// of a panel cancels the one still running on it, callback included, so a
// dialog reopened while it closes is not hidden by the old close.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

class Tools {
public:
    // Both return the last step, which a sequence may co_await.
    static engine::TweenHandle OpenPanelAnimator(engine::Node& panel, std::function<void()> callback = {});
    static engine::TweenHandle ClosePanelAnimator(engine::Node& panel, std::function<void()> callback = {});
};
