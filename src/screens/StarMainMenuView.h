// The main menu: the first view on the stack. It passes straight on to the board.
#pragma once

#include "screens/BaseView.h"

class StarMainMenuView : public StackedScreenView {
public:
    static inline StarMainMenuView* Instance = nullptr;
    ~StarMainMenuView() override;

    // Pushes a new board context.
    void NormalModelCallBack();

protected:
    void Awake() override;
    void Start() override;
};
