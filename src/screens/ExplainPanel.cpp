/*
 * Claims T::panelManger while open and sets it back to -1 on disable or destruction, unless
 * another panel's marker has replaced it meanwhile.
 */
#include "screens/ExplainPanel.h"

#include "host/T.h"

ExplainPanel::~ExplainPanel() {
    if (Instance == this) Instance = nullptr;
    if (T::panelManger == kPanelMarker) T::panelManger = -1;
}

void ExplainPanel::Awake() {
    Instance = this;
    Bind("Panel/Close", &ExplainPanel::Close);
}

void ExplainPanel::OnOpened() { T::panelManger = kPanelMarker; }

void ExplainPanel::OnDisable() {
    if (T::panelManger == kPanelMarker) T::panelManger = -1;
}
