/*
 * Counts login days and shows the streak they make. CountLogin takes the server's date, lets
 * GetTimeState decide whether the day is new, and raises the stored count. TellHost passes the
 * count on and records whether the host pays the bonus; that answer decides which lines LinesFor
 * fills in. The answer is static, so it is shared by all instances and outlives any one panel.
 */
#include "bonus/NewSignPanel.h"

#include "bonus/LocalDate.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "screens/RewardTexts.h"

namespace {
constexpr const char* kTodayPath = "Panel/numberText";
constexpr const char* kGoalPath = "Panel/contentText";
constexpr const char* kDaysPath = "Panel/todeyText";
constexpr const char* kDaysBadgePath = "Panel/Badge/todeyText2";
constexpr int kFullAfter = 7;
}  // namespace

NewSignPanel::Lines NewSignPanel::LinesFor(const engine::StringTable& strings, int count, bool bonusPaid) {
    Lines lines;
    if (!bonusPaid) return lines;
    // The first day has no line for today, only a goal.
    if (count > 1) {
        lines.today = engine::WithValues(strings.Get("loginStreak.today"),
                                         {std::to_string(RewardTexts::BonusPercent(count))});
    }
    // From day 8 on there is no further target, so the text for a full streak replaces the goal;
    // day 7 still asks for one.
    if (count > kFullAfter) {
        lines.goal = strings.Get("loginStreak.full");
    } else {
        const RewardTexts::LoginTarget target = RewardTexts::TargetFor(count);
        lines.goal = engine::WithValues(strings.Get("loginStreak.goal"),
                                        {std::to_string(target.days), std::to_string(target.percent)});
    }
    return lines;
}

bool NewSignPanel::TellHost(int count) {
    hostPaysBonus_ = AdUtility::SetLoginCount(count);
    // The reward dialog reads a count of 0 as no bonus, so a refusal also clears an earlier count.
    AndroidCallBack::loginCount = hostPaysBonus_ ? count : 0;
    return hostPaysBonus_;
}

void NewSignPanel::Awake() {
    Bind("Panel/Close", &NewSignPanel::CloseClick);
    Bind("Panel/btns/GetReward", &NewSignPanel::GetReward);
}

void NewSignPanel::onSplashClose(bool claimable, double amount) {
    if (!claimable) return;
    // Showing an amount whose claim pays nothing would be a false promise.
    engine::Log::Warning("NewSignPanel.onSplashClose offers " + std::to_string(amount) +
                         " but no host call pays it: the login streak shows no claim");
}

bool NewSignPanel::GetTimeState(const std::string& today) {
    engine::PrefStore& prefs = GetServices().Prefs();
    const std::string last = prefs.GetString(kDayKey);
    // Year-first dates of fixed width sort as text in calendar order, so >= covers both the same
    // day and an earlier one. A stored value that is no whole date does not block: today
    // overwrites it.
    if (LocalDate::IsWhole(last) && last >= today) {
        if (last > today) engine::Log::Info("login streak: the server's day " + today + " is before " + last);
        return false;
    }
    prefs.SetString(kDayKey, today);
    return true;
}

bool NewSignPanel::CountLogin(const std::string& date) {
    engine::PrefStore& prefs = GetServices().Prefs();
    // Loaded before the date test, so Count is right even when the day turns out to be counted
    // already.
    count_ = prefs.GetInt(kCountKey);
    {
        engine::PrefStore::Batch batch(prefs);  // the date and its count stand or fall together
        // Leaving here is harmless to the batch, as a refused day has written nothing.
        if (!GetTimeState(LocalDate::FromServerDate(date))) return false;
        prefs.SetInt(kCountKey, ++count_);
    }
    if (IsOpen()) {
        // Repainting tells the host as well, so an open panel needs no separate call.
        ShowTexts();
    } else if (RewardTexts::BonusPercent(count_ - 1) != RewardTexts::BonusPercent(count_)) {
        // Reached only when this day moves the bonus to another level; on other days the host's
        // last answer is reused.
        TellHost(count_);
    } else if (hostPaysBonus_) {
        // The bonus the host adds stays the same: the dialog's count follows without a call.
        AndroidCallBack::loginCount = count_;
    }
    return true;
}

void NewSignPanel::ShowTexts() {
    // The host's answer is needed before the lines can be built, so every repaint reports the
    // count again.
    const Lines lines = LinesFor(GetServices().Strings(), count_, TellHost(count_));
    SetShownPart(kTodayPath, !lines.today.empty());
    SetShownPart(kGoalPath, !lines.goal.empty());
    if (auto* text = Part<engine::Text>(kTodayPath)) text->text = lines.today;
    if (auto* text = Part<engine::Text>(kGoalPath)) text->text = lines.goal;
    if (auto* text = Part<engine::Text>(kDaysPath)) {
        text->text = engine::WithValues(GetServices().Strings().Get("loginStreak.days"), {std::to_string(count_)});
    }
    if (auto* text = Part<engine::Text>(kDaysBadgePath)) text->text = std::to_string(count_);
}

void NewSignPanel::ShowPanel() {
    // Read from the store, since this instance may not have counted a login itself.
    count_ = GetServices().Prefs().GetInt(kCountKey);
    ShowTexts();
    AdUtility::Report("signIn_show", false);
    OpenPanel();
}

void NewSignPanel::GetReward() { ClosePanel(); }
