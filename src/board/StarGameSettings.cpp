// The board's settings button.
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "host/T.h"

void StarGameMainView::OpenSetting() {
    if (T::isnowGuoGuan || T::isSettingPanel) return;
    T::ButtonSound(Svc().Sound());
    T::isSettingPanel = true;
    // Nothing opened: the button must keep working.
    if (!LoadGameView(BoardDialogs::kSetting)) T::isSettingPanel = false;
}
