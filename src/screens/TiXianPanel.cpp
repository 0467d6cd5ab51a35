/*
 * Runs the cash screen: it builds the withdrawal tiers from the host's task data, marks the
 * amounts withdrawn today and sends the chosen one through the scene's request book. Awake
 * registers the callbacks and then asks for the task state, whose answer rebuilds the tiers in
 * onTaskCallBack. A withdraw press passes the checks in TiXianBtnClick before NoLowTiXian sends
 * it, and the outcome returns through onTXCallBack. The server date arrives in its own time,
 * before or after tiers and withdrawals, so the day's list in sussMoney has to hold up in either
 * order.
 */
#include "screens/TiXianPanel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/CallbackText.h"
#include "host/HostJson.h"
#include "host/Money.h"
#include "host/PrefKeys.h"
#include "host/SussData.h"
#include "host/ServerTime.h"
#include "host/TavikUtility.h"
#include "host/TrafficVideo.h"
#include "screens/CashTexts.h"
#include "screens/ExplainPanel.h"
#include "screens/FailurePanel.h"
#include "screens/NewTxTogItme.h"
#include "screens/PendingLine.h"
#include "screens/TXTipPanel.h"
#include "screens/VideoCountPanel.h"
#include "screens/WithdrawalRecordPanel.h"
#include "views/DialogHost.h"
#include "views/GameService.h"
#include "views/Singleton.h"
#include "views/Tools.h"

namespace {

constexpr const char* kTiersPath = "Panel/Tiers";
constexpr const char* kWithdrawPath = "Panel/WithdrawBtn";
constexpr const char* kFailurePath = "FailurePanel";
constexpr const char* kSussPath = "SussPanel";
constexpr int kTierColumns = 3;
constexpr float kTierWidth = 270.0f;
constexpr float kTierHeight = 170.0f;
constexpr int kSussDialogsCounted = 4;

// Gives null when there is no dialog host, so callers that use the dialog test the pointer first.
template <class D>
D* OpenDialog(const char* name) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    return dialogs ? dialogs->OpenAs<D>(name) : nullptr;
}

// Looks the dialog up without asking for it to be opened, for updates that should not bring it on
// screen.
template <class D>
D* FindDialog(const char* name) {
    DialogHost* dialogs = Singleton<DialogHost>::Instance();
    return dialogs ? dialogs->Get<D>(name) : nullptr;
}

}  // namespace

// The book's callbacks capture this object, so they are removed in every case. The routes are
// cleared only while this is still the current instance; a newer screen has put its own there in
// Awake, and clearing them would cut it off.
TiXianPanel::~TiXianPanel() {
    if (WithdrawalRequests* requests = WithdrawalRequests::Instance) requests->StopListening(kName, this);
    if (instance != this) return;
    instance = nullptr;
    AndroidCallBack::routes.withdrawalTask = nullptr;
    AndroidCallBack::routes.cashScreenMoney = nullptr;
}

TiXianPanel* TiXianPanel::Made() { return FindDialog<TiXianPanel>(kName); }

void TiXianPanel::Awake() {
    instance = this;
    AndroidCallBack::routes.withdrawalTask = [this](const std::string& data) { onTaskCallBack(data); };
    // A reward that filled the savings bag changes the savings line with the coins.
    AndroidCallBack::routes.cashScreenMoney = [this] {
        ShowCoins();
        ShowSavings();
    };
    Subscribe("onRecordCallBack", [this](const HostCallbacks::Args& args) { onRecordCallBack(args[0]); });
    Subscribe("RecordCallBack", [this](const HostCallbacks::Args& args) { RecordCallBack(args[0]); });
    // Sent after the route is set, so that the answer finds its handler.
    AdUtility::SendMesToAndriod("getTaskState", GetNode().Name());
    engine::PrefStore& prefs = GetServices().Prefs();
    isOneTiXian = prefs.GetString(PrefKey::isOneTiXian);
    prefs.SetString(PrefKey::FirstOpenTxPanel, "true");
    Bind("Panel/VideoBtn", &TiXianPanel::PlayVideoEvent);
    video_.Listen([](VideoOutcome outcome) { TrafficVideo::Answered(kVideoPlacement, outcome); });
    Bind("Panel/BackBtn", &TiXianPanel::BackVoid);
    Bind(kWithdrawPath, &TiXianPanel::TiXianBtnClick);
    Bind("Panel/RecordBtn", &TiXianPanel::RecordVoid);
    Bind("Panel/RulesBtn", &TiXianPanel::OpenRules);
    Bind("Panel/HostPageBtn", &TiXianPanel::OpenHostPageTip);
    Bind("SussPanel/Panel/GoOn", &TiXianPanel::SussGoOn);
    if (WithdrawalRequests* requests = WithdrawalRequests::Instance) {
        // The first callback takes the outcome of a request; the second only redraws the pending
        // state.
        requests->Listen(kName, this, [this](const WithdrawalRequests::Settled& settled) { onTXCallBack(settled); },
                         [this](const WithdrawalRequests::Request&) { ShowPending(); });
    }
    // The book may already hold a waiting request for this screen, so the button and the pending
    // line are set from it at once.
    ShowPending();
}

void TiXianPanel::OnOpened() {
    // Without a game service the required count is 0, and the video gate in TiXianBtnClick lets
    // every press through.
    videoCount = GameService::Current() ? GameService::Current()->VideoCount() : 0;
    thisVideoCount = GetServices().Prefs().GetInt(PrefKey::thisVideoCount, 0);
    AdUtility::DestroyCardAd();
    ShowSavings();
    // Only the first opening starts the date request; from then on FetchServerDate repeats itself
    // until a date arrives.
    if (!isOpen) {
        isOpen = true;
        FetchServerDate();
    }
    ShowCoins();
    ShowPending();
}

void TiXianPanel::BackVoid() { ClosePanel(); }

void TiXianPanel::ShowSavings() {
    auto* line = Part<engine::Text>("Panel/Savings");
    if (!line) return;
    const engine::StringTable& strings = GetServices().Strings();
    // Coins from yesterday take precedence; at 0 or below, the line shows tomorrow's coins
    // instead.
    if (int yesterday = AdUtility::GetInt("getYesterdayRewardCoins"); yesterday > 0) {
        line->text = engine::WithValues(strings.Get("cash.savingsYesterday"), {std::to_string(yesterday)});
    } else {
        line->text = engine::WithValues(strings.Get("cash.savingsTomorrow"),
                                        {std::to_string(AdUtility::GetInt("getTomorrowCoins"))});
    }
}

void TiXianPanel::ShowCoins() {
    const engine::StringTable& strings = GetServices().Strings();
    // A cash value the game cannot hold shows as nothing rather than as an amount it is not.
    const std::optional<Money> held = CashTexts::Cash();
    const std::string cash = held ? CashTexts::Money(strings, held->Hundredths()) : std::string();
    if (auto* label = Part<engine::Text>("Panel/Balance/Cash")) label->text = cash;
    if (auto* label = Part<engine::Text>("Panel/Balance/Coins")) {
        label->text = engine::WithValues(strings.Get("cash.coins"), {AmountText(AdUtility::GetCoin())});
    }
    if (auto* label = Part<engine::Text>("Panel/Available/MoneyTxt")) label->text = cash;
}

// ---- the server day of "SussData"

void TiXianPanel::FetchServerDate() {
    // The answer can come after the screen is gone, so the node reference is tested before this is
    // touched, here and again in the delayed retry.
    ServerTime::RequestDate([self = GetNode().Ref(), this](std::optional<std::string> date) {
        if (!self.Get()) return;
        if (date) {
            TakeServerDate(*date);
            return;
        }
        // Each failed answer schedules one further try, so the chain ends with a date or with the
        // node's destruction.
        GetScene().GetScheduler().After(kServerTimeRetrySeconds, false, [self, this] {
            if (self.Get()) FetchServerDate();
        });
    });
}

void TiXianPanel::TakeServerDate(const std::string& date) {
    engine::PrefStore& prefs = GetServices().Prefs();
    const std::string key = std::string(PrefKey::ServerTime_IsTiXian) + GetNode().Name();
    const std::string stored = prefs.GetString(key);
    // Until the date came the list held only what was withdrawn since the screen was made: today's, kept.
    std::vector<int> withdrawn = std::exchange(sussMoney, {});
    // The stored list counts only if it was saved under the same date. With {300, 500} stored and
    // {500, 1000} withdrawn since the screen was made, the same date gives {300, 500, 1000}; a new
    // date gives {500, 1000}.
    isTrue = stored.empty() || stored != date;
    if (!isTrue) sussMoney = SussData::Read(prefs);
    for (int money : withdrawn) {
        if (std::find(sussMoney.begin(), sussMoney.end(), money) == sussMoney.end()) sussMoney.push_back(money);
    }
    // Must be set before SaveSussData below, which would otherwise merge the previous day's stored
    // amounts back in.
    dateKnown_ = true;
    if (isTrue) {
        // Date and list belong together: a new date beside the old list would make the old amounts
        // pass for today's at the next start.
        engine::PrefStore::Batch batch(prefs);
        prefs.SetString(key, date);
        SaveSussData();
    }
    // The tiers may have come first: their counts now know today's withdrawals.
    ShowTierCounts();
}

// Before the date is known, the merged list goes to the store only and sussMoney stays as it is,
// so TakeServerDate can still tell this screen's withdrawals from older ones.
void TiXianPanel::SaveSussData() {
    std::vector<int> amounts = sussMoney;
    // Before the server date is known the stored list may be today's: nothing of it is dropped yet.
    if (!dateKnown_) {
        for (int money : SussData::Read(GetServices().Prefs())) {
            if (std::find(amounts.begin(), amounts.end(), money) == amounts.end()) amounts.push_back(money);
        }
    }
    SussData::Write(GetServices().Prefs(), amounts);
}

// ---- the tiers

void TiXianPanel::onTaskCallBack(const std::string& taskData) {
    // newToggles holds plain pointers into the scene, so it is emptied together with the nodes it
    // points to.
    for (NewTxTogItme* item : newToggles) {
        item->GetNode().SetActive(false);
        GetScene().Destroy(item->GetNode());
    }
    newToggles.clear();
    newClickID = 0;
    const std::optional<nlohmann::json> data = HostJson::Parse(taskData, "cash screen: the host's task data");
    // tasks points into data, which therefore has to live until the loop over it has ended.
    // Without a task list the tiers stay empty, yet the steps after the loops still run and clear
    // the guide and isStateOne.
    const nlohmann::json* tasks = data ? JsonFields(*data, "cash screen: the host's task data").List("TxTask") : nullptr;
    if (!tasks) engine::Log::Warning("cash screen: no tiers from the host's task data: '" + ShortenedForLog(taskData) + "'");
    // Only the tiers whose amount the host stated as such are offered: never an amount it did not state.
    std::vector<std::pair<Money, int>> tiers;
    for (std::size_t i = 0; tasks && i < tasks->size(); ++i) {
        const JsonFields task((*tasks)[i], "cash screen: task " + std::to_string(i));
        if (!task.IsRecord()) continue;
        const std::optional<Money> money = task.Hundredths("CurMoney");
        if (!money) {
            engine::Log::Warning("cash screen: task " + std::to_string(i) + " has no amount; not offered");
            continue;
        }
        // No count read: no withdrawal of it today.
        tiers.emplace_back(*money, task.Int("getRemainTimes").value_or(0));
    }
    engine::Node* row = Part(kTiersPath);
    const engine::StringTable& strings = GetServices().Strings();
    for (std::size_t i = 0; row && i < tiers.size(); ++i) {
        engine::Node* node = GetServices().Layouts().Instantiate(kTierTemplate, *row);
        auto* item = node ? node->GetComponent<NewTxTogItme>() : nullptr;
        if (!item) {
            engine::Log::Error(std::string("cash screen: the tier template ") + kTierTemplate + " cannot be made");
            // Stopping instead of skipping keeps each item's index equal to its place in
            // newToggles, which Selected and ShowTierCounts rely on.
            break;
        }
        const int index = static_cast<int>(i);
        node->SetName("Tier" + std::to_string(index));
        const int column = index % kTierColumns;
        const int line = index / kTierColumns;
        // Centres a line that is not full. With five tiers the second line holds min(3, 5 - 3) =
        // 2, so its columns stand at -0.5 and 0.5 times 270, that is -135 and 135, at height -170.
        const int inLine = std::min<int>(kTierColumns, static_cast<int>(tiers.size()) - line * kTierColumns);
        // Right to left in the mirrored layout.
        const float side = AndroidCallBack::language == Language::Arabic ? -1.0f : 1.0f;
        node->SetAnchoredPosition({side * (static_cast<float>(column) - (inLine - 1) * 0.5f) * kTierWidth,
                                   -static_cast<float>(line) * kTierHeight});
        const int money = tiers[i].first.Hundredths();
        item->Set(money, tiers[i].second, index, CashTexts::Money(strings, money),
                  [this](int chosen) { NewTogClick(chosen); });
        newToggles.push_back(item);
    }
    ShowTierCounts();
    IsCanTx();
    if (auto* failure = Part<FailurePanel>(kFailurePath)) failure->ShowText();
}

// Labels the tiers and selects the first one with a count left: counts of 0, 2 and 1 select index
// 1. It runs after a rebuild and again when the server date arrives, and each run puts the
// selection back on that default.
void TiXianPanel::ShowTierCounts() {
    const engine::StringTable& strings = GetServices().Strings();
    std::optional<int> selected;
    for (NewTxTogItme* item : newToggles) {
        if (item->canCount <= 0) {
            // A used-up tier promises tomorrow only if its amount is in today's list; otherwise
            // its count is hidden.
            const bool withdrawn = std::find(sussMoney.begin(), sussMoney.end(), item->money) != sussMoney.end();
            if (withdrawn) {
                item->ShowCount(strings.Get("cash.tomorrow"));
            } else {
                item->HideCount();
            }
        } else {
            item->ShowCount(engine::WithValues(strings.Get("cash.remaining"), {std::to_string(item->canCount)}));
            if (!selected) selected = item->index;
        }
    }
    for (NewTxTogItme* item : newToggles) {
        // All toggles are switched off silently before one is switched on, so these changes do not
        // come back as choices of the player.
        if (engine::Toggle* toggle = item->GetToggle()) toggle->SetIsOnWithoutNotify(false);
    }
    if (!newToggles.empty()) {
        // The first tier when none has a count left.
        const int chosen = selected.value_or(0);
        // Called directly because the toggle is set without notice; this is what moves newClickID
        // and the colours.
        NewTogClick(chosen);
        if (engine::Toggle* toggle = newToggles[chosen]->GetToggle()) toggle->SetIsOnWithoutNotify(true);
    }
    if (auto* guide = Part<engine::Text>("Panel/Guide")) {
        guide->text = newToggles.empty() ? std::string()
                                         : engine::WithValues(strings.Get("cash.remaining"),
                                                              {std::to_string(newToggles.front()->canCount)});
    }
}

void TiXianPanel::NewTogClick(int index) {
    for (NewTxTogItme* item : newToggles) item->SetMoneyColor(item->index == index);
    newClickID = index;
}

NewTxTogItme* TiXianPanel::Selected() const {
    // The range check also covers the empty list, where newClickID is 0 but there is no item 0.
    return newClickID >= 0 && newClickID < static_cast<int>(newToggles.size()) ? newToggles[newClickID] : nullptr;
}

void TiXianPanel::IsCanTx() {
    // The cash in hundredths against the tier's hundredths; a cash value the game cannot hold covers none.
    const std::optional<Money> cash = CashTexts::Cash();
    // One tier has to meet both conditions. With 500 hundredths of cash, a tier of 300 with no
    // count and a tier of 1000 with one left give false.
    isStateOne = cash && std::any_of(newToggles.begin(), newToggles.end(), [&cash](const NewTxTogItme* item) {
                     return item->canCount > 0 && item->money <= cash->Hundredths();
                 });
}

std::string TiXianPanel::GetNoTiXian() const {
    // With ads off the answer is fixed and the tiers are not looked at.
    if (!TavikUtility::adsEnabled) return "3000";
    for (const NewTxTogItme* item : newToggles) {
        // A tier's hundredths times 100 need more than an int.
        if (item->canCount > 0) return std::to_string(std::int64_t{item->money} * 100);
    }
    return {};
}

// ---- withdrawing

void TiXianPanel::TiXianBtnClick() {
    NewTxTogItme* selected = Selected();
    if (!selected || isClickTX) return;
    // Tiers have to be used up from the front. The items stand in index order, so the loop can
    // stop at the chosen one; with counts 0, 1 and 3, choosing index 2 is refused because of index
    // 1.
    for (const NewTxTogItme* item : newToggles) {
        if (item->index >= newClickID) break;
        if (item->canCount > 0) {
            GameService::ShowTip(kEarlierTierTip);
            return;
        }
    }
    if (selected->canCount < 1) {
        GameService::ShowTip(kTierUsedUpTip);
        return;
    }
    // Both sides are whole hundredths, so nothing is lost to rounding and an exact match is
    // enough: 300 covers a tier of 300. Cash that cannot be held counts as too little.
    if (const std::optional<Money> cash = CashTexts::Cash(); !cash || cash->Hundredths() < selected->money) {
        OpenFailurePanel();
        return;
    }
    // With three videos required and two counted, the gate opens and nothing is sent; at three the
    // press goes through.
    if (thisVideoCount < videoCount) {
        if (auto* gate = OpenDialog<VideoCountPanel>(VideoCountPanel::kName)) {
            gate->ClearGuard();
            gate->ShowText(GateVideosLeft(), selected->money);
        }
        return;
    }
    NoLowTiXian();
}

std::vector<std::string_view> TiXianPanel::PanelsOnTop() const { return {kFailurePath, kSussPath}; }

void TiXianPanel::OpenFailurePanel() {
    if (engine::Node* failure = Part(kFailurePath)) failure->SetActive(true);
}

void TiXianPanel::AddGateVideo() {
    // Counts up from the stored value rather than from the member, which may be older, and then
    // brings both to the same number.
    thisVideoCount = GetServices().Prefs().GetInt(PrefKey::thisVideoCount, 0) + 1;
    GetServices().Prefs().SetInt(PrefKey::thisVideoCount, thisVideoCount);
    NewTxTogItme* selected = Selected();
    if (auto* gate = FindDialog<VideoCountPanel>(VideoCountPanel::kName)) {
        gate->ShowText(GateVideosLeft(), selected ? selected->money : 0);
    }
}

void TiXianPanel::NoLowTiXian() {
    NewTxTogItme* selected = Selected();
    WithdrawalRequests* requests = WithdrawalRequests::Instance;
    // Asks the book as well as isClickTX, since the member is only a copy made by the last
    // ShowPending.
    if (isClickTX || (requests && requests->Waiting(kName))) {
        engine::Log::Info("cash screen: a withdrawal is pending; nothing more is sent");
        return;
    }
    if (!selected) return;
    if (!requests) {
        engine::Log::Error("cash screen: no request book in this scene; nothing is sent");
        return;
    }
    requests->Send(kName, selected->money, [this] {
        // Written inside the callback handed to the book, so a call that returns early above
        // leaves the flag and its stored value untouched.
        isOneTiXian = "true";
        GetServices().Prefs().SetString(PrefKey::isOneTiXian, isOneTiXian);
    });
    // Locks the withdraw button right after sending, so a second press cannot start another
    // request while this one waits.
    ShowPending();
}

void TiXianPanel::ShowPending() {
    const WithdrawalRequests* requests = WithdrawalRequests::Instance;
    // The book alone decides whether something is pending; without a book nothing is, and the
    // button stays usable.
    isClickTX = requests && requests->Waiting(kName);
    if (auto* button = Part<engine::Button>(kWithdrawPath)) button->interactable = !isClickTX;
    ShowPendingLine(Part("Panel/Pending"), GetServices().Strings(), requests, kName);
}

void TiXianPanel::HideVideoGate() {
    if (auto* gate = FindDialog<VideoCountPanel>(VideoCountPanel::kName)) {
        // The guard is cleared even when the gate is closed, so it does not carry over into the
        // next opening.
        gate->ClearGuard();
        if (gate->IsOpen()) gate->GetNode().SetActive(false);
    }
}

void TiXianPanel::onTXCallBack(const WithdrawalRequests::Settled& settled) {
    HideVideoGate();
    // The amount comes from the settled request, not from the selection, which the player may have
    // changed while waiting.
    const int money = settled.request.money;
    if (settled.paid) {
        // An amount is listed once, however often it is paid in a day; ShowTierCounts only asks
        // whether it is present.
        if (std::find(sussMoney.begin(), sussMoney.end(), money) == sussMoney.end()) sussMoney.push_back(money);
        SaveSussData();
        lastSuccess_ = money;
        ShowSussPanel();
        // The host's counts and the balance have changed.
        AdUtility::SendMesToAndriod("getTaskState", GetNode().Name());
        AdUtility::SendMesToAndriod("callUpdateBalance");
    } else {
        GameService::ShowTip(settled.answer);
    }
    // Runs for paid and refused requests alike, so the button follows the book again after either
    // outcome.
    ShowPending();
    ShowCoins();
}

void TiXianPanel::ShowSussPanel() {
    engine::Node* suss = Part(kSussPath);
    if (!suss) return;
    if (auto* text = Part<engine::Text>("SussPanel/Panel/Text")) {
        const engine::StringTable& strings = GetServices().Strings();
        text->text = engine::WithValues(strings.Get("success.text"), {CashTexts::Money(strings, lastSuccess_)});
    }
    suss->SetActive(true);
    if (engine::Node* panel = Part("SussPanel/Panel")) Tools::OpenPanelAnimator(*panel);
}

void TiXianPanel::CloseSussPanel() {
    engine::PrefStore& prefs = GetServices().Prefs();
    // Counted before the nodes are looked up, so a layout without the panel still counts. The
    // stored number stops at 4: 3 becomes 4, and 4 stays.
    if (int closed = prefs.GetInt(PrefKey::SussTxCount, 0); closed < kSussDialogsCounted) {
        prefs.SetInt(PrefKey::SussTxCount, closed + 1);
    }
    engine::Node* suss = Part(kSussPath);
    engine::Node* panel = Part("SussPanel/Panel");
    if (!suss || !panel) return;
    // The callback may run after the node is gone, so it holds a reference and tests it instead of
    // keeping the pointer.
    engine::NodeRef ref = suss->Ref();
    Tools::ClosePanelAnimator(*panel, [ref] {
        if (engine::Node* node = ref.Get()) node->SetActive(false);
    });
}

// Closes the success panel and the whole cash screen with one press.
void TiXianPanel::SussGoOn() {
    CloseSussPanel();
    ClosePanel();
}

// ---- videos, records and the other dialogs

void TiXianPanel::PlayVideoEvent() {
    if (!video_.TakePress(GetServices().Strings().Get("gameOver.waitTip"))) return;
    // Noted before the request, so the pair stays in order even if the outcome arrives during the
    // Request call.
    TrafficVideo::Asked(kVideoPlacement);
    video_.Request(kVideoPlacement);
}

// The dialog opens at once, before there is anything to list; the host's answer fills it through
// onRecordCallBack.
void TiXianPanel::RecordVoid() {
    OpenDialog<WithdrawalRecordPanel>(WithdrawalRecordPanel::kName);
    AdUtility::SendMesToAndriod("getTxRecord", GetNode().Name());
}

void TiXianPanel::onRecordCallBack(const std::string& recordData) {
    if (auto* records = OpenDialog<WithdrawalRecordPanel>(WithdrawalRecordPanel::kName)) records->ShowRecords(recordData);
}

// Only a valid list replaces coinList; empty text, text that does not parse or another kind of
// value leaves the previous records in place.
void TiXianPanel::RecordCallBack(const std::string& coinRecords) {
    if (coinRecords.empty()) return;
    std::optional<nlohmann::json> list = HostJson::Parse(coinRecords, "cash screen: the host's coin records");
    if (!list || !list->is_array()) {
        engine::Log::Warning("cash screen: the host's coin records are not a list: '" + ShortenedForLog(coinRecords) +
                             "'");
        return;
    }
    coinList = std::move(*list);
}

void TiXianPanel::OpenRules() { OpenDialog<ExplainPanel>(ExplainPanel::kName); }

void TiXianPanel::OpenHostPageTip() { OpenDialog<TXTipPanel>(TXTipPanel::kName); }
