// An icon that, once shown, flies its parent to where it belongs: StartTween(index, i) shows the object and,
// after 2 s, moves its parent in 0.7 s to the fixed local place (-393, -48) when `i`, else to the
// targetList[index] object's place; at the end the object hides and the parent goes back to its local
// origin at scale zero.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

class ShowIcon : public engine::Component {
public:
    static constexpr double kWaitSeconds = 2.0;
    static constexpr double kMoveSeconds = 0.7;
    static constexpr engine::Vec2 kFixedPlace{-393.0f, -48.0f};

    explicit ShowIcon(std::vector<std::string> targets = {}) : targetList(std::move(targets)) {}

    std::vector<std::string> targetList;  // paths from the parent's parent

    void StartTween(int index, bool i);

private:
    engine::Task Fly(int index, bool i);
};
