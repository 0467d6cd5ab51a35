// The floating bubble of cash mode: once the host asks for it (InsQiPao) and
// a video is ready, a bubble appears and drifts about (Load); a tap opens the
// host's reward dialog, and the bubble takes no other tap for 2 s.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/PressLock.h"
#include "engine/scene/Node.h"

class FloatingBubble : public engine::Component {
public:
    struct Settings {
        std::string parent = "BubbleParent";  // a path from the receiver's node
        std::string layout = "Prefab/QiPao";
    };
    explicit FloatingBubble(Settings settings) : settings_(std::move(settings)) {}

    engine::PressLock tapLock;  // held for 2 s after a tap, or until the host's level reward

    void InsQiPao();
    void Load();
    engine::Node* Bubble() const { return bubble_.Get(); }

protected:
    void Awake() override;

private:
    engine::Task WaitForBubble();
    engine::Task DriftBubble();
    void TapBubble();

    Settings settings_;
    engine::NodeRef bubbleParent_, bubble_;
    engine::CoroutineId bubbleWait_ = 0;
    engine::CoroutineId drift_ = 0;
};
