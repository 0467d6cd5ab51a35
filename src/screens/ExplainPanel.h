// The explanation panel: the withdrawal rules. While it is open the board's
// back key closes it.
#pragma once

#include "views/Dialog.h"

class ExplainPanel : public Dialog {
public:
    static constexpr int kIndex = BoardDialogs::kExplainPanel;
    static constexpr const char* kName = "ExplainPanel";

    ExplainPanel() : Dialog("Panel") {}

protected:
    void Awake() override;
    int BackKeyMarker() const override { return BoardDialogs::kBackKeyExplain; }

private:
    void Close() { ClosePanel(); }
};
static_assert(BoardDialogs::Names(ExplainPanel::kIndex, ExplainPanel::kName));
