// The can-withdraw tip: points the player to the host app's own withdrawal
// page. Its two close buttons hide it; its withdraw button hides it and opens
// that page.
#pragma once

#include "views/Dialog.h"

class TXTipPanel : public Dialog {
public:
    static constexpr const char* kName = "TXTipPanel";

    TXTipPanel() : Dialog("Panel") {}

protected:
    void Awake() override;

private:
    void Close() { ClosePanel(); }
    void Withdraw();
};
