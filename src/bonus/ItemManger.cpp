/*
 * Shows the payoff rows and turns a press on a reached target into a video and, once it was
 * watched, into a claim. NextTarget queues the row's name when a video is requested, VideoDone
 * takes it off when the outcome comes, and Claim looks the row up again by that name. Show,
 * NextTarget and Claim each begin the payoff day before they read a row, so none of them works on
 * yesterday's progress. The panel redraws itself every frame through Show.
 */
#include "bonus/ItemManger.h"

#include "bonus/ItemController.h"
#include "bonus/PayoffDay.h"
#include "bonus/VideoTips.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/GameEvents.h"
#include "host/T.h"
#include "screens/GiveHBDoubleView.h"
#include "views/GameService.h"

namespace {
constexpr const char* kRowsPath = "Panel/Rows";
constexpr const char* kClaimsPath = "Panel/Claims";
}  // namespace

void ItemManger::Awake() {
    Bind("Panel/Close", &ItemManger::CloseClick);
    video_.Listen([this](VideoOutcome outcome) { VideoDone(outcome); });
}

std::vector<ItemController*> ItemManger::Controllers() const {
    std::vector<ItemController*> found;
    const engine::Node* rows = GetNode().Find(kRowsPath);
    // A missing rows node gives an empty list, and children without an ItemController are passed
    // over.
    for (std::size_t i = 0; rows && i < rows->ChildCount(); ++i) {
        if (auto* row = rows->Child(i)->GetComponent<ItemController>()) found.push_back(row);
    }
    return found;
}

std::vector<PayoffRow> ItemManger::Rows() const {
    std::vector<PayoffRow> rows;
    for (const ItemController* controller : Controllers()) rows.push_back(controller->Row());
    return rows;
}

void ItemManger::OnOpened() {
    AdUtility::Report("payoff_show");
    Show();
}

void ItemManger::Show() {
    engine::PrefStore& prefs = GetServices().Prefs();
    PayoffDay::Begin(prefs, Rows());
    for (ItemController* row : Controllers()) row->Refresh();
    if (auto* claims = Part<engine::Text>(kClaimsPath)) {
        claims->text = engine::WithValues(GetServices().Strings().Get("payoff.claims"),
                                          {std::to_string(PayoffDay::Claims(prefs))});
    }
}

void ItemManger::NextTarget(ItemController& row) {
    engine::PrefStore& prefs = GetServices().Prefs();
    PayoffDay::Begin(prefs, Rows());
    // The button's press is not proof enough: the day may have just changed, so the state is read
    // again after Begin.
    if (row.Row().StateIn(prefs) != PayoffRow::State::Claimable) return;
    AdUtility::Report("payoff_click");
    const std::string name = row.GetNode().Name();
    // A press inside the 3 s lock says to wait: the ad may well be ready.
    switch (video_.Press(GetServices().Strings().Get("gameOver.waitTip"), {})) {
        case VideoOffer::Ask::Requested:
            // Only a request that really went out is queued. A name added for a refused press
            // would shift every later outcome to the wrong row.
            claimsFor_.push_back(name);
            break;
        case VideoOffer::Ask::Unavailable:
            GameService::ShowTip(kNoAdTip);
            break;
        case VideoOffer::Ask::Locked:
            break;
    }
}

void ItemManger::VideoDone(VideoOutcome outcome) {
    std::optional<std::string> row;
    // The name leaves the queue for every outcome, watched or not. If rows 2 and 5 are queued and
    // the first video is not watched, "2" must go, or the next success would claim row 2 in place
    // of row 5.
    if (!claimsFor_.empty()) {
        row = claimsFor_.front();
        claimsFor_.pop_front();
    }
    if (outcome != VideoOutcome::Watched) {
        VideoOffer::TellUnwatched(outcome);
        return;
    }
    AdUtility::Report("ZORB_ad_reward_show,place,payoff,level," + std::to_string(T::reportlevel));
    Claim(row);
}

void ItemManger::Claim(const std::optional<std::string>& name) {
    engine::PrefStore& prefs = GetServices().Prefs();
    const std::vector<PayoffRow> rows = Rows();
    PayoffDay::Begin(prefs, rows);
    for (const PayoffRow& row : rows) {
        // Without a name no row matches, and the loop runs through to the warning below.
        if (!name || row.Name() != *name) continue;
        // The row, the count, the claimed task and the envelope stand or fall together.
        engine::PrefStore::Batch batch(prefs);
        // A row that cannot be claimed ends the search before the count, the event and the
        // envelope, so nothing is paid for it.
        if (!row.Claim(prefs)) break;
        PayoffDay::AddClaim(prefs);
        GameEvents::Emit({GameEventKind::TaskClaimed});
        GiveHBDoubleView::Open();
        Show();
        return;
    }
    // A new day came while the video played, or the row was claimed meanwhile: say so, pay nothing.
    engine::Log::Warning("payoff: a watched video finds no claimable row " + name.value_or("(none)"));
    ShowFloatingTip(GetServices().Strings().Get("payoff.nothing"));
}
