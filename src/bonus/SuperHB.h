// The super envelope's entry: its button (a PanelButton) opens the panel; its hint says
// what the chain asks for next, read 0.2 s after each showing (and when the
// panel closes). The chain itself is SuperHBChain's.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

class SuperHB : public engine::Component {
public:
    static constexpr const char* kHintPath = "Hint";
    static constexpr const char* kHintTextPath = "Hint/Text";
    static constexpr double kJudgeDelay = 0.2;

    static inline SuperHB* instance = nullptr;
    ~SuperHB() override;

    // The hint line for the chain as stored now.
    void UpDateTask();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Task JudgeLater();
};
