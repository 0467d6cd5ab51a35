// The board's settings button.
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "host/T.h"

namespace {
constexpr int kSettingIndex = 9;
}  // namespace

void StarGameMainView::OpenSetting() {
    if (T::isnowGuoGuan || T::isSettingPanel) return;
    T::ButtonSound(Svc().Sound());
    T::isSettingPanel = true;
    // Nothing opened: the button must keep working.
    if (!LoadGameView(kSettingIndex)) T::isSettingPanel = false;
}
