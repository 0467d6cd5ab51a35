/*
 * Wires the close button to the dialog's own closing.
 */
#include "screens/ExplainPanel.h"

void ExplainPanel::Awake() { Bind("Panel/Close", &ExplainPanel::Close); }
