// The main menu: the first view on the stack. It passes straight on to the
// board, and opens the continue dialog when a saved game has a score.
#pragma once

#include <string>

#include "screens/BaseView.h"

class StarMainMenuView : public StackedScreenView {
public:
    static inline StarMainMenuView* Instance = nullptr;
    explicit StarMainMenuView(std::string contineuePanel = "View/Dialog/ContinueGameView")
        : ContineuePanel(std::move(contineuePanel)) {}
    ~StarMainMenuView() override;

    // Layout path of the continue dialog.
    const std::string ContineuePanel;
    // Where the remote configuration keeps its local copy (the data folder's "StarData.txt").
    std::string _txtPath;

    // Creates the continue dialog beside this view when the saved score is above 0.
    void ShowContineuePanel();

    // Pushes a new board context.
    void NormalModelCallBack();

protected:
    void Awake() override;
    void Start() override;
};
