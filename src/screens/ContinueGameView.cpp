/*
 * Asks the live board, when there is one, to continue its game, then destroys its own node.
 */
#include "screens/ContinueGameView.h"

#include "board/StarGameMainView.h"
#include "engine/scene/Scene.h"
#include "host/T.h"

void ContinueGameView::OnOpened() {
    ClickSound();
    T::isStart = false;
    if (StarGameMainView::Instance) StarGameMainView::Instance->ContineueGame();
    GetScene().Destroy(GetNode());
}
