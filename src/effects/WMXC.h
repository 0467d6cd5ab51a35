// A banner that beats and goes: each time it is shown it grows to 1.2 and back twice (four half-beats of
// 0.5 s), settles at scale 1 in 0.5 s, then hides itself.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

class WMXC : public engine::Component {
public:
    static constexpr double kBeatSeconds = 0.5;
    static constexpr int kHalfBeats = 4;

protected:
    void OnEnable() override { StartCoroutine(Beat()); }

private:
    engine::Task Beat();
};
