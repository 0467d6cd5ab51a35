#include "bonus/DJSHb.h"

#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/PrefKeys.h"
#include "screens/GiveHBPanel.h"
#include "views/GameService.h"

DJSHb::DJSHb() : CountdownEnvelope(PrefKey::DayO, PrefKey::OnlineHBDJSTime, "online envelope") {}

DJSHb::~DJSHb() {
    if (Istance == this) Istance = nullptr;
}

void DJSHb::OnDestroy() {
    if (Istance == this) Istance = nullptr;
}

void DJSHb::Awake() {
    Istance = this;
    engine::PrefStore& prefs = GetServices().Prefs();
    index = prefs.GetInt(PrefKey::Index, 0);
    Restore();
    if (day == 0) return;
    // As the last run of the day left it, until the server says the day is another.
    clickCountDJS = prefs.GetInt(PrefKey::clickCountDJS, 0);
    isShow = prefs.GetString(PrefKey::IsShow, "true");
}

void DJSHb::NewDay(engine::PrefStore& prefs) {
    clickCountDJS = 0;
    index = 0;
    // A new day offers the button again, whatever the last day's sixth use stored.
    isShow = "true";
    prefs.SetInt(PrefKey::Index, 0);
    prefs.SetInt(PrefKey::clickCountDJS, 0);
    prefs.SetString(PrefKey::IsShow, isShow);
}

void DJSHb::StartHbRainEvent() {
    if (!Offered()) return;
    if (!isStart) {
        GameService::ShowTip("倒计时未结束");
        return;
    }
    OpenNextPanel();
    AdUtility::Report("redpack_rightnow_click");
    engine::PrefStore& prefs = GetServices().Prefs();
    engine::PrefStore::Batch batch(prefs);  // the use and what it leaves, together
    if (index < static_cast<int>(times.size())) {
        StartTime(times[static_cast<std::size_t>(index)]);
        ++index;
        prefs.SetInt(PrefKey::Index, index);
    } else {
        isShow = "false";
        prefs.SetString(PrefKey::IsShow, isShow);
    }
    prefs.SetInt(PrefKey::clickCountDJS, clickCountDJS);
}

void DJSHb::OpenNextPanel() { GiveHBPanel::Open(); }
