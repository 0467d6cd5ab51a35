// The main menu: the first view on the stack. It passes straight on to the
// board (which opens the continue dialog when a saved game has a score).
#pragma once

#include <string>

#include "views/BaseView.h"

class StarMainMenuView : public StackedScreenView {
public:
    static inline StarMainMenuView* Instance = nullptr;
    ~StarMainMenuView() override;

    // Where the remote configuration keeps its local copy (the data folder's "StarData.txt").
    std::string _txtPath;

    // Pushes a new board context.
    void NormalModelCallBack();

protected:
    void Awake() override;
    void Start() override;
};
