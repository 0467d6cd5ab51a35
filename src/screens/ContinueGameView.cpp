#include "screens/ContinueGameView.h"

#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/scene/Scene.h"
#include "host/T.h"

void ContinueGameView::OnEnable() {
    T::ButtonSound(GetServices().Sound());
    T::isStart = false;
    if (StarGameMainView::Instance) StarGameMainView::Instance->ContineueGame();
    GetScene().Destroy(GetNode());
}
