/*
 * Wires the tip's three buttons; withdrawing closes the tip before the page is requested.
 */
#include "screens/TXTipPanel.h"

#include "host/AdUtility.h"

void TXTipPanel::Awake() {
    Bind("Panel/Close", &TXTipPanel::Close);
    Bind("Panel/Later", &TXTipPanel::Close);
    Bind("Panel/Withdraw", &TXTipPanel::Withdraw);
}

void TXTipPanel::Withdraw() {
    ClosePanel();
    AdUtility::OpenTXPanel(0);
}
