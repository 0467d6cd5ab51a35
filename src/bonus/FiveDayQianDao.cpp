/*
 * Reads the stored sign-in marks and the local day once on waking, then on start sets the red
 * point and makes two separate pop-up checks. FastTan reads its mark fresh from the store, while
 * JudgeTanView goes by the copies taken in Awake. That order matters on a first start, when
 * FastTan writes the mark JudgeTanView must not yet act on.
 */
#include "bonus/FiveDayQianDao.h"

#include "bonus/LocalDate.h"
#include "bonus/MeiRiQianDao.h"
#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodePath.h"
#include "host/T.h"

void FiveDayQianDao::Awake() {
    Instance = this;
    const engine::PrefStore& prefs = GetServices().Prefs();
    // A missing mark reads as "true" here, so JudgeTanView stays quiet on a first start even
    // though FastTan stores "false" before it runs.
    firstcome_ = prefs.GetString(MeiRiQianDao::kFirstcome, "true");
    saveQianDaoDate_ = prefs.GetString(MeiRiQianDao::kSaveQianDaoDate);
    nowDay_ = LocalDate::Text(GetScene().GetClock().LocalTime());
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        button->onClick = [this] {
            T::ButtonSound(GetServices().Sound());
            OpenView();
        };
    }
}

void FiveDayQianDao::Start() {
    OpenRedPoint();
    FastTan();
    JudgeTanView();
}

void FiveDayQianDao::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FiveDayQianDao::OpenView() {
    if (auto* view = engine::ComponentFromOrLog<MeiRiQianDao>(GetNode(), kViewPath, "the seven-day entrance")) {
        view->OpenPanel();
    }
}

void FiveDayQianDao::FastTan() {
    engine::PrefStore& prefs = GetServices().Prefs();
    const std::string firstcome = prefs.GetString(MeiRiQianDao::kFirstcome);
    if (firstcome == "false") OpenView();
    // No mark means a first start: it is only written, and the next start that still finds "false"
    // opens the panel.
    if (firstcome.empty()) prefs.SetString(MeiRiQianDao::kFirstcome, "false");
}

void FiveDayQianDao::JudgeTanView() {
    if (firstcome_ != "true" && nowDay_ != saveQianDaoDate_) {
        OpenView();
        firstcome_ = GetServices().Prefs().GetString(MeiRiQianDao::kFirstcome, "true");
    }
}

void FiveDayQianDao::OpenRedPoint() {
    // Without a stored day the "0" never equals an eight-digit date, so the point shows. The day
    // compared is the one read in Awake.
    const bool open = GetServices().Prefs().GetString(MeiRiQianDao::kDayTime, "0") != nowDay_;
    if (engine::Node* point = engine::FindFromOrLog(GetNode(), kRedPointPath, "the seven-day entrance")) {
        point->SetActive(open);
    }
}

void FiveDayQianDao::CloseRedPoint() {
    if (engine::Node* point = engine::FindFromOrLog(GetNode(), kRedPointPath, "the seven-day entrance")) {
        point->SetActive(false);
    }
}
