/*
 * Runs the sign-in from button to stored record. The claim button asks for a video only while
 * today is open, the outcome comes back to VideoDone, and a watched one leads to SignIn, which
 * stores the day, repaints the panel and opens the envelope dialog. The count lives in
 * T::leijiQDHB and is mirrored in the preferences, so both are changed together.
 */
#include "bonus/MeiRiQianDao.h"

#include "bonus/FiveDayQianDao.h"
#include "bonus/LocalDate.h"
#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "screens/GiveHBDoubleView.h"
#include "views/GameService.h"

namespace {
constexpr const char* kButtonPath = "Panel/LingQuBtn";
constexpr const char* kMaskPath = "Panel/LingQuBtn/Mask";
constexpr const char* kCountPath = "Panel/Txt";
constexpr const char* kDaysPath = "Panel/Days/Day";  // + 1 … 7, each with its Label and Mark
}  // namespace

std::string MeiRiQianDao::Today() const { return LocalDate::Text(GetScene().GetClock().LocalTime()); }

void MeiRiQianDao::Awake() {
    Bind(kButtonPath, &MeiRiQianDao::LingQuClick);
    Bind("Panel/Close", &MeiRiQianDao::CloseClick);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
    const std::string day = GetServices().Strings().Get("sevenDay.day");
    for (int n = 1; n <= kDays; ++n) {
        const std::string path = std::string(kDaysPath) + std::to_string(n) + "/Label";
        if (auto* label = Part<engine::Text>(path)) label->text = engine::WithValues(day, {std::to_string(n)});
    }
}

void MeiRiQianDao::OnOpened() {
    engine::PrefStore& prefs = GetServices().Prefs();
    // A full count stays on show for the rest of the day of the seventh sign-in; the first opening
    // on another date sets it back to 0, in memory and in the store.
    if (T::leijiQDHB >= kDays && prefs.GetString(kSevenDayFinish) != Today()) {
        T::leijiQDHB = 0;
        prefs.SetInt(PrefKey::LeiJiQDHB, 0);
    }
    ShowCount();
    ShowSigned(!JudgeToday());
}

// The fallback "0" never equals a date, so a player with no stored sign-in counts as unsigned.
bool MeiRiQianDao::JudgeToday() const { return GetServices().Prefs().GetString(kDayTime, "0") != Today(); }

void MeiRiQianDao::LingQuClick() {
    // The count is tested too, because a panel left open past midnight finds the new day unsigned
    // while the count is still 7; it drops to 0 only at the next opening.
    if (!JudgeToday() || T::leijiQDHB >= kDays) return;
    const engine::StringTable& strings = GetServices().Strings();
    // A press inside the 3 s lock says to wait: the ad may well be ready.
    if (video_.Press(strings.Get("gameOver.waitTip"), {}) == VideoOffer::Ask::Unavailable) {
        GameService::ShowTip(kNoAdTip);
    }
}

void MeiRiQianDao::VideoDone(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Watched:
            SignIn();
            break;
        case VideoOutcome::Failed:
        case VideoOutcome::NoVideo:
            VideoOffer::TellUnwatched(outcome);
            break;
    }
}

void MeiRiQianDao::SignIn() {
    engine::PrefStore& prefs = GetServices().Prefs();
    // Read once, so that the keys below agree even if midnight passes meanwhile. It is the date on
    // which the video ended, not that of the press.
    const std::string today = Today();
    ++T::leijiQDHB;
    {
        engine::PrefStore::Batch batch(prefs);  // the day and its count stand or fall together
        prefs.SetInt(PrefKey::LeiJiQDHB, T::leijiQDHB);
        prefs.SetString(kDayTime, today);
        prefs.SetString(kFirstcome, "Nofalse");
        prefs.SetString(kSaveQianDaoDate, today);
        if (T::leijiQDHB == kDays) prefs.SetString(kSevenDayFinish, today);
    }
    ShowCount();
    ShowSigned(true);
    // The entrance may not exist, and the sign-in stands without it.
    if (FiveDayQianDao* entrance = FiveDayQianDao::Instance) entrance->CloseRedPoint();
    GiveHBDoubleView::Open();
}

void MeiRiQianDao::ShowCount() {
    if (auto* text = Part<engine::Text>(kCountPath)) {
        text->text = engine::WithValues(GetServices().Strings().Get("sevenDay.count"), {std::to_string(T::leijiQDHB)});
    }
    // Days up to the count are marked: a count of 3 marks 1 to 3 and clears 4 to 7, which also
    // wipes old marks after a reset.
    for (int day = 1; day <= kDays; ++day) {
        SetShownPart(std::string(kDaysPath) + std::to_string(day) + "/Mark", day <= T::leijiQDHB);
    }
}

void MeiRiQianDao::ShowSigned(bool signedToday) {
    SetShownPart(kMaskPath, signedToday);
}
