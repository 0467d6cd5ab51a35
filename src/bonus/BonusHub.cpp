/*
 * Wires the hub's Main/Close control to closing the panel.
 */
#include "bonus/BonusHub.h"

void BonusHub::Awake() { Bind("Main/Close", &BonusHub::Close); }
