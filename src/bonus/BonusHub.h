// The bonus hub: the board has room for only a few controls, so the bonus
// features without a place of their own have their entries here, one to a
// slot (`Slots/Slot0` …), each opening its panel (`PanelButton`).
#pragma once

#include "views/Dialog.h"

class BonusHub : public Dialog {
public:
    static constexpr const char* kName = "BonusHub";
    static constexpr int kSlots = 12;

    BonusHub() : Dialog("Main") {}

protected:
    void Awake() override;

private:
    void Close() { ClosePanel(); }
};
