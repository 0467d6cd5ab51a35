// An envelope-count pop: HongBaoCountTween shows the object, grows its scaleUI part to full size in 1 s, and
// 2 s later hides the object and puts scaleUI back to nothing at its origin. It shows no amount: no part of
// the game calls it or pays what it would show, so its count text is left empty rather than naming money
// that nobody receives.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

class General : public engine::Component {
public:
    static constexpr double kGrowSeconds = 1.0;
    static constexpr double kShowSeconds = 2.0;

    General(std::string scaleUIPath, std::string countTextPath)
        : scaleUI(std::move(scaleUIPath)), countText(std::move(countTextPath)) {}

    // Paths from this object: the part that grows, and the text that once showed "X" and a made-up count.
    std::string scaleUI;
    std::string countText;

    void HongBaoCountTween();

private:
    engine::Task HideLater(engine::Node* grown);
};
