// The prop-guidance panel of the board: a pointing hand and a button. The
// button hides the panel and marks the prop guidance as seen; once the game
// has a score the panel turns fully transparent.
#pragma once

#include "views/Dialog.h"

class DeleteStarGuildView : public Dialog {
protected:
    void Awake() override;
    void OnFrame(float dt) override;

private:
    void Seen();
    bool isnextpanel = false;
};
