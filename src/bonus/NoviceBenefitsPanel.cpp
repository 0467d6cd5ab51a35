/*
 * Runs the day tabs, task rows, bar and countdown. Awake parses the targets, binds the tabs, fills
 * the rows and draws the bar; every later redraw of the rows goes through Refresh, which reads
 * nowDay, the parsed targets and the stored progress. OnOpened asks for the server's time, and the
 * answer sets the deadline that OnFrame counts down. When it runs out, CloseProgramme stores the
 * closed mark, which Refresh hands to the rows as their open flag.
 */
#include "bonus/NoviceBenefitsPanel.h"

#include <algorithm>
#include <cmath>

#include "bonus/NewAddHbData.h"
#include "bonus/NoviceTaskItem.h"
#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/PrefKeys.h"
#include "host/ServerTime.h"

namespace {
constexpr const char* kDays = "Main/Days";
constexpr const char* kRows = "Main/Rows";
constexpr const char* kDeadline = "Main/DJSTimes";
constexpr double kRefreshDelay = 0.1;
}  // namespace

bool NoviceBenefitsPanel::Closed(const engine::PrefStore& prefs) { return prefs.GetInt(kClosedKey) == 1; }

// The node's name is part of the key, so a renamed panel node finds no stored first opening and
// its five days start again.
std::string NoviceBenefitsPanel::FirstTimeKey() const { return std::string(PrefKey::ServerTime) + GetNode().Name(); }

void NoviceBenefitsPanel::Awake() {
    Bind("Main/Close", &NoviceBenefitsPanel::CloseClick);
    ReadData();
    InsDays();
    CreateItems(0);
    RefrashNewPlayerHB();
}

void NoviceBenefitsPanel::ReadData() {
    if (auto text = GetServices().Assets().ReadText(engine::AssetKind::Text, data_)) {
        days_ = NoviceBenefitsRules::ParseData(*text);
    }
    // Reached both when the text can't be read and when ParseData refuses it. With days_ empty,
    // CreateItems hides every row and Refresh returns at once.
    if (!days_) engine::Log::Error("novice benefits: no targets from '" + data_ + "': the panel shows no tasks");
}

void NoviceBenefitsPanel::InsDays() {
    const engine::Node* days = Part(kDays);
    if (!days) return;
    const std::string label = GetServices().Strings().Get("novice.day");
    for (int day = 0; day < NoviceBenefitsRules::kDays; ++day) {
        const std::string path = std::string(kDays) + "/day_" + std::to_string(day + 1);
        // Nodes are named from 1 and days counted from 0: day_1 opens index 0, day_7 index 6. The
        // lambda keeps its own copy of day, since the loop variable moves on.
        Bind(path, [this, day] { OnClickDaysEvent(day); });
        if (auto* text = Part<engine::Text>(path + "/Label")) text->text = engine::WithValues(label, {std::to_string(day + 1)});
    }
}

void NoviceBenefitsPanel::CreateItems(int index) {
    nowDay = index;
    items_.clear();
    const engine::Node* rows = Part(kRows);
    if (!rows) return;
    // Rows beyond the texts or the targets stay hidden: there is nothing for them to read.
    const std::size_t shown = days_ ? std::min({taskStr_F.size(), taskStr_B.size(),
                                                static_cast<std::size_t>(NoviceBenefitsRules::kTasks)})
                                    : 0;
    // Walks all children, so that surplus rows are switched off too. The position in items_
    // becomes the task id, and shown keeps it below kTasks, the size of a day's targets.
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
        engine::Node* row = rows->Child(i);
        auto* item = row->GetComponent<NoviceTaskItem>();
        row->SetActive(item && i < shown);
        if (!item || i >= shown) continue;
        // A claim changes the stored total, which the row itself doesn't draw, so the bar is
        // redrawn from here.
        item->onClaimed = [this] { RefrashNewPlayerHB(); };
        items_.push_back(item);
    }
    Refresh();
}

void NoviceBenefitsPanel::Refresh() {
    if (!days_) return;
    const engine::StringTable& strings = GetServices().Strings();
    const NewAddHbData data(GetServices().Prefs());
    // Needs nowDay within 0-6, as there is no range check here; OnClickDaysEvent clamps it before
    // calling.
    const auto& targets = (*days_)[static_cast<std::size_t>(nowDay)].targets;
    for (std::size_t id = 0; id < items_.size(); ++id) {
        const int target = targets[id];
        // The target stands between the two looked-up texts, so each language can word the part
        // before and after the number.
        const std::string str = strings.Get(taskStr_F[id]) + std::to_string(target) + strings.Get(taskStr_B[id]);
        items_[id]->GiveItemValue(nowDay, static_cast<int>(id), str, data.Progress(static_cast<int>(id)), target,
                                  !Closed(GetServices().Prefs()));
    }
    // Every tab's mark is set, not only the new one, which also clears the mark of the tab left
    // behind.
    for (int day = 0; day < NoviceBenefitsRules::kDays; ++day) {
        SetShownPart(std::string(kDays) + "/day_" + std::to_string(day + 1) + "/Selected", day == nowDay);
    }
}

void NoviceBenefitsPanel::OnClickDaysEvent(int day) {
    nowDay = std::clamp(day, 0, NoviceBenefitsRules::kDays - 1);
    Refresh();
}

void NoviceBenefitsPanel::RefrashNewPlayerHB() {
    const NewAddHbData data(GetServices().Prefs());
    const int goal = NoviceBenefitsRules::BarGoalHundredths();
    // Rounds instead of truncating, because the total is a float: 2.3f times 100 is just under 230
    // and would be cut to 229.
    const int claimed = static_cast<int>(std::lround(static_cast<double>(data.newPlayerHb) * 100.0));
    if (auto* fill = Part<engine::Image>("Main/Bar/FillBg/moneyFill")) {
        // With a goal of 4472 hundredths, a claimed 1118 fills a quarter of the bar. The clamp
        // holds it at full if the total passes the goal.
        fill->fillAmount = std::clamp(static_cast<float>(claimed) / static_cast<float>(goal), 0.0f, 1.0f);
    }
    const engine::StringTable& strings = GetServices().Strings();
    if (auto* text = Part<engine::Text>("Main/Bar/Amount")) {
        const std::string yuan = strings.Get("envelope.yuan");
        text->text = engine::WithValues(yuan, {HundredthsText(claimed)}) + " / " + engine::WithValues(yuan, {HundredthsText(goal)});
    }
}

void NoviceBenefitsPanel::OnOpened() {
    ComputingTime();
    // The panel's node may be gone when the delay ends, so the callback checks the node reference
    // before it touches this.
    GetScene().GetScheduler().After(kRefreshDelay, false, [self = GetNode().Ref(), this] {
        if (self.Get()) Refresh();
    });
}

void NoviceBenefitsPanel::ComputingTime() {
    if (auto* text = Part<engine::Text>(kDeadline)) {
        text->text = GetServices().Strings().Get(Closed(GetServices().Prefs()) ? "novice.closed" : "novice.waiting");
    }
    // Once closed, no time is requested, so endSeconds_ isn't set again and the countdown can't
    // restart.
    if (Closed(GetServices().Prefs())) return;
    ServerTime::RequestDateTime([self = GetNode().Ref(), this](std::optional<std::string> now) {
        if (!self.Get()) return;
        if (!now) {
            engine::Log::Warning("novice benefits: no server time, so no deadline shown");
            return;
        }
        TakeServerTime(*now);
    });
}

void NoviceBenefitsPanel::TakeServerTime(const std::string& now) {
    engine::PrefStore& prefs = GetServices().Prefs();
    const std::optional<std::int64_t> nowSeconds = NoviceBenefitsRules::SecondsOf(now);
    // An unreadable answer changes nothing: no first opening is stored and the deadline text stays
    // as it was.
    if (!nowSeconds) return;
    std::string first = prefs.GetString(FirstTimeKey());
    std::optional<std::int64_t> firstSeconds = NoviceBenefitsRules::SecondsOf(first);
    // Covers the very first opening, with nothing stored, as well as a stored text that no longer
    // parses. Only the second is worth a warning.
    if (!firstSeconds) {
        if (!first.empty()) engine::Log::Warning("novice benefits: stored first opening '" + first + "' unreadable; it starts now");
        prefs.SetString(FirstTimeKey(), now);
        firstSeconds = nowSeconds;
    }
    // First opened on the 1st at 10:00, the programme ends on the 6th at 10:00; an answer on the
    // 3rd at 09:00 leaves 3 days and 1 hour.
    endSeconds_ = NoviceBenefitsRules::EndSeconds(*firstSeconds);
    serverSecondsAtAnswer_ = *nowSeconds;
    sinceAnswer_ = 0.0;
    // No running countdown shows -1, so the next ShowDeadline writes its text even if the seconds
    // left are the same as before.
    shownLeft_ = -1;
    ShowDeadline();
}

void NoviceBenefitsPanel::OnFrame(float) {
    if (!endSeconds_) return;
    // Unscaled time keeps the countdown at real speed when the game's clock is slowed or paused.
    sinceAnswer_ += static_cast<double>(GetScene().GetClock().UnscaledDeltaTime());
    ShowDeadline();
}

void NoviceBenefitsPanel::ShowDeadline() {
    // Needs endSeconds_ set, which both callers see to. The cast drops the fraction, so 59.9 s
    // since the answer count as 59.
    const std::int64_t left = *endSeconds_ - serverSecondsAtAnswer_ - static_cast<std::int64_t>(sinceAnswer_);
    if (left <= 0) {
        CloseProgramme();
        return;
    }
    // Called each frame, but the text is rebuilt only when a whole second has gone.
    if (left == shownLeft_) return;
    shownLeft_ = left;
    const NoviceBenefitsRules::Span span = NoviceBenefitsRules::SpanOf(left);
    if (auto* text = Part<engine::Text>(kDeadline)) {
        text->text = engine::WithValues(GetServices().Strings().Get("novice.deadline"),
                                        {std::to_string(span.days), std::to_string(span.hours),
                                         std::to_string(span.minutes), std::to_string(span.seconds)});
    }
}

void NoviceBenefitsPanel::CloseProgramme() {
    // Stops OnFrame from coming back here on the next frame.
    endSeconds_.reset();
    // Must be stored before Refresh below, which reads the mark to take the claim buttons away.
    GetServices().Prefs().SetInt(kClosedKey, 1);
    engine::Log::Info("novice benefits: the deadline has passed; the programme is over");
    if (auto* text = Part<engine::Text>(kDeadline)) text->text = GetServices().Strings().Get("novice.closed");
    Refresh();
}
