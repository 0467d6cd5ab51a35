// The cup toast over the board: shown when a cup is won, its cup icon grows
// in, and 2 s later the overlay's cup flies into its target and the toast hides.
#pragma once

#include "engine/scene/Task.h"
#include "views/Dialog.h"

class FakeToastPanel : public Dialog {
protected:
    void OnOpened() override;

private:
    engine::Task HideAfterShowing();
};
