// The explanation panel: the withdrawal rules. While it is open the board's
// back key closes it (T::panelManger 12).
#pragma once

#include "views/Dialog.h"

class ExplainPanel : public Dialog {
public:
    static constexpr const char* kName = "ExplainPanel";
    static constexpr int kPanelMarker = 12;

    static inline ExplainPanel* Instance = nullptr;

    ExplainPanel() : Dialog("Panel") {}
    ~ExplainPanel() override;

protected:
    void Awake() override;
    void OnOpened() override;
    void OnDisable() override;

private:
    void Close() { ClosePanel(); }
};
