// First-play guidance of the board screen: its tip texts in the board's
// language, its dimming mask and press blocker, and the flags that record
// that the guidance was seen. The guided first game counts as done from the
// first start on ("IsNoviceGuidance" is written "true" at once).
#pragma once

#include <array>

#include "views/Dialog.h"

class NoviceGuidance : public Dialog {
public:
    // The string-table keys of the two tips, in the board's language ("\n" breaks lines).
    static constexpr std::array<const char*, 2> kTipKeys = {"guidance.tip1", "guidance.tip2"};

    bool isNoviceGuidance = false;

    void MaskSwitch(bool isopen);
    void FinishNoviceGuidance();

protected:
    void Awake() override;
    void Start() override;
};
