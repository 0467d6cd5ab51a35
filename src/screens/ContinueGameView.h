// Resumes a saved game: as soon as it is shown it continues the board at the
// saved level and score and removes itself.
#pragma once

#include "views/Dialog.h"

class ContinueGameView : public Dialog {
protected:
    void OnOpened() override;
};
