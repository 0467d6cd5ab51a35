// The seven-day sign-in's entrance on the board: a cash-mode control that
// opens the panel, with a red point while today's sign-in is open. When it
// first shows (the board's start in cash mode) it pops the panel up: from the
// second start on until the first sign-in, and on each later day not signed.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class FiveDayQianDao : public engine::Component {
public:
    static inline FiveDayQianDao* Instance = nullptr;
    static constexpr const char* kViewPath = "../MeiRiQianDao";
    static constexpr const char* kRedPointPath = "RedPoint";

    // The first-launch pop-up, the daily pop-up.
    void FastTan();
    void JudgeTanView();
    void OpenView();
    void OpenRedPoint();
    void CloseRedPoint();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string firstcome_;
    std::string saveQianDaoDate_;
    std::string nowDay_;
};
