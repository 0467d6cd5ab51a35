// The board's settings button and the choice of the settings template by language.
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "host/AndroidCallBack.h"
#include "host/T.h"
#include "screens/StarSettingView.h"

namespace {
constexpr std::size_t kSettingIndex = 9;
constexpr std::size_t kArabSettingIndex = 10;
const std::string kNone;
}  // namespace

const std::string& StarGameMainView::DialogTemplate(std::size_t index) const {
    if (index == kSettingIndex) {
        if (AndroidCallBack::language == Language::Arabic) index = kArabSettingIndex;
        else if (AndroidCallBack::language != Language::Indonesian) return setup_.settingPanel;
    }
    return index < setup_.panelList.size() ? setup_.panelList[index] : kNone;
}

void StarGameMainView::OpenSetting() {
    if (T::isnowGuoGuan || T::isSettingPanel) return;
    T::ButtonSound(Svc().Sound());
    T::isSettingPanel = true;
    if (isSettingPanel && StarSettingView::Instance) {
        StarSettingView::Instance->OpenPanel();
        return;
    }
    if (LoadGameView(static_cast<int>(kSettingIndex))) {
        isSettingPanel = true;
    } else {
        T::isSettingPanel = false;  // nothing opened: the button must keep working
    }
}
