/*
 * Clears T::isStart before continuing the board, and destroys its node even without a board.
 */
#include "screens/ContinueGameView.h"

#include "engine/scene/Scene.h"
#include "host/T.h"
#include "views/GameService.h"

void ContinueGameView::OnOpened() {
    ClickSound();
    T::isStart = false;
    if (GameService* game = GameService::Current()) game->ContineueGame();
    GetScene().Destroy(GetNode());
}
