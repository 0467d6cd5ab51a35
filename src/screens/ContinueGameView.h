// Resumes a saved game: as soon as it is shown it continues the board at the
// saved level and score and removes itself.
#pragma once

#include "views/Dialog.h"

class ContinueGameView : public Dialog {
public:
    static constexpr int kIndex = BoardDialogs::kContinueGame;
    static constexpr const char* kName = "ContinueGameView";

protected:
    void OnOpened() override;
};
static_assert(BoardDialogs::Names(ContinueGameView::kIndex, ContinueGameView::kName));
