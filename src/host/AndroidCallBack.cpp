/*
 * Connects the host app to the running scene. On waking it publishes itself and its settings, adds
 * its parts to its own node, settles cash or plain mode and registers its handlers with
 * HostCallbacks. From then on a host message goes straight to a part, or is turned into amounts
 * and texts and passed to a screen through the ReceiverState routes. The parts exist only from
 * Awake on, so nothing that uses them may run earlier. Texts and routes are static state shared
 * with the screens, while Instance and the registration are given up when the receiver goes.
 */
#include "host/AndroidCallBack.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/Money.h"
#include "host/GetLanguage.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "host/TrafficVideo.h"
#include "host/FloatingBubble.h"
#include "host/HostPanels.h"
#include "host/RewardedVideo.h"
#include "host/WithdrawalRequests.h"


// Each read passes the value already in the struct as its fallback, so the defaults are stated
// once, in Settings.
AndroidCallBack::Settings AndroidCallBack::Settings::FromLayout(const nlohmann::json& f) {
    using namespace engine::LayoutField;
    Settings s;
    s.isRelease = Bool(f, "isRelease", s.isRelease);
    // The default language goes through its flavour name and back, so an absent field and a given
    // one take the same path. An unknown flavour leaves the default in place.
    std::string flavour = String(f, "language", std::string(FlavourName(s.language)));
    if (std::optional<Language> language = LanguageFromFlavour(flavour)) {
        s.language = *language;
    } else {
        engine::Log::Warning("the receiver's language '" + flavour + "' is no scene flavour: English");
    }
    s.rate = Float(f, "rate", s.rate);
    s.adCount = Int(f, "adCount", s.adCount);
    s.gameTime = Float(f, "gameTime", s.gameTime);
    s.isAll = Bool(f, "isAll", s.isAll);
    s.isHours = Bool(f, "isHours", s.isHours);
    HostPanels::Paths& p = s.panels;
    p.loadingPanel = String(f, "loadingPanel", p.loadingPanel);
    p.loadingLabel = String(f, "loadingLabel", p.loadingLabel);
    p.loadingSpinner = String(f, "loadingSpinner", p.loadingSpinner);
    p.tipWindow = String(f, "tipWindow", p.tipWindow);
    p.tipText = String(f, "tipText", p.tipText);
    s.bubble.parent = String(f, "bubbleParent", s.bubble.parent);
    s.bubble.layout = String(f, "bubbleTemplate", s.bubble.layout);
    return s;
}

AndroidCallBack::AndroidCallBack() : AndroidCallBack(Settings{}) {}
AndroidCallBack::AndroidCallBack(Settings settings) : settings_(std::move(settings)) {}

AndroidCallBack::~AndroidCallBack() {
    // Clears the pointer even if OnDestroy never ran, but leaves it alone when a newer receiver
    // has already replaced it.
    if (Instance == this) Instance = nullptr;
}



engine::PrefStore& AndroidCallBack::Prefs() const { return GetServices().Prefs(); }

// ---- start-up

void AndroidCallBack::Awake() {
    Instance = this;
    UseLanguage(settings_.language, GetServices().Strings());
    rate = settings_.rate;
    ActivationReports::Settings counters{settings_.adCount, settings_.gameTime, settings_.isAll, settings_.isHours};
    reports_ = std::make_unique<ActivationReports>(counters, Prefs());

    // Its parts, on its own node.
    panels_ = &GetNode().AddComponent<HostPanels>(settings_.panels);
    // Built from the panels and the reports, so both must have been made by this point; their
    // pointers are null before.
    video_ = &GetNode().AddComponent<RewardedVideo>(*panels_, *reports_);
    bubble_ = &GetNode().AddComponent<FloatingBubble>(settings_.bubble);
    withdrawals_ = &GetNode().AddComponent<WithdrawalRequests>();

    // After the settings screen's hidden channel switch, cash mode without asking.
    if (settings_.isRelease && !GetLanguage::isHouMen) {
        // The host chooses the mode here. Cash mode asks for a balance update, plain mode shows
        // the banner, which ChangeIbu takes down again if the host switches later.
        isIbu = AdUtility::GetBool("isIBU");
        if (isIbu) {
            AdUtility::SendMesToAndriod("callUpdateBalance");
            showUserId = true;
        } else {
            AdUtility::ShowBanner();
        }
    } else {
        isIbu = true;
        AdUtility::SendMesToAndriod("callUpdateBalance");
        showUserId = true;
    }

    // Comes last because the handlers copy the part pointers as they are now: registered before
    // the parts were added, they would keep null.
    if (HostCallbacks* callbacks = HostCallbacks::Instance()) {
        RegisterCallbacks(*callbacks);
    } else {
        engine::Log::Warning("no host-callback dispatcher: the host cannot reach the game");
    }
}

void AndroidCallBack::Start() {
    AdUtility::Report("splash_complete");
    T::FreshProUI(Prefs());
}

void AndroidCallBack::OnDestroy() {
    // A receiver of a newer scene may have taken the name over already.
    if (registered_ && Instance == this) {
        // Removal goes by object name alone, so an old receiver running this after a newer one had
        // registered would cut the newer one off.
        if (HostCallbacks* callbacks = HostCallbacks::Instance()) callbacks->Unregister(kObjectName);
    }
    registered_ = false;
    // Cleared only after the unregistering, whose condition compares against it.
    if (Instance == this) Instance = nullptr;
}

// The number closing each Register call is the least count of texts: OnReward and SaveCPM give 1
// yet also take two. Handlers registered with 1 read args[0] without a check of their own and rely
// on it.
void AndroidCallBack::RegisterCallbacks(HostCallbacks& callbacks) {
    using Args = HostCallbacks::Args;
    // A method of one of the receiver's parts, with the callback's text or without.
    auto text = [&]<class Part>(const char* method, Part* part, void (Part::*fn)(const std::string&)) {
        // Part and method are captured by value because the handler outlives this function; the
        // part itself must live until the receiver unregisters.
        callbacks.Register(kObjectName, method, [part, fn](const Args& args) { (part->*fn)(args[0]); }, 1);
    };
    auto none = [&]<class Part>(const char* method, Part* part, void (Part::*fn)()) {
        callbacks.Register(kObjectName, method, [part, fn](const Args&) { (part->*fn)(); }, 0);
    };
    auto forward = [&](const char* method, std::function<void(const std::string&)> fn) {
        callbacks.Register(kObjectName, method, [fn = std::move(fn)](const Args& args) { fn(args[0]); }, 1);
    };

    // Two texts: a video result; one: the level reward "added,total".
    callbacks.Register(kObjectName, "OnReward", [this](const Args& args) {
        // The count of texts alone separates the two meanings, and the second text of a video
        // result is not passed on.
        if (args.size() >= 2) {
            video_->OnReward(args[0]);
        } else {
            OnReward(args[0]);
        }
    }, 1);
    text("onCoinCallBack", video_, &RewardedVideo::onCoinCallBack);
    text("onVideoCoinsCallBack", video_, &RewardedVideo::onVideoCoinsCallBack);
    none("NoAdCallback", video_, &RewardedVideo::NoAdCallback);
    none("HideProgress", video_, &RewardedVideo::HideProgress);
    none("InsQiPao", bubble_, &FloatingBubble::InsQiPao);
    none("Load", bubble_, &FloatingBubble::Load);
    text("ChangeIbu", this, &AndroidCallBack::ChangeIbu);
    none("OnApplyCoinPoolCallback", this, &AndroidCallBack::OnApplyCoinPoolCallback);
    none("HaveCompletedTX", this, &AndroidCallBack::HaveCompletedTX);
    none("ShowProgress", this, &AndroidCallBack::ShowProgress);
    none("PlayVideoEvent", this, &AndroidCallBack::PlayVideoEvent);
    none("AddAdCount", this, &AndroidCallBack::AddAdCount);
    none("SaveTime", this, &AndroidCallBack::SaveTime);
    none("Quit", this, &AndroidCallBack::Quit);
    callbacks.Register(kObjectName, "SaveCPM", [this](const Args& args) {
        // Two texts, or one "coins,price".
        if (args.size() >= 2) {
            SaveCPM(args[0], args[1]);
        } else {
            // A missing second part comes back empty, so a lone "12" fails to parse in SaveCPM,
            // which logs it and reports nothing.
            SaveCPM(std::string(CallbackPart(args[0], 0)), std::string(CallbackPart(args[0], 1)));
        }
    }, 1);

    // The route is looked up when the callback arrives, not now, so a screen that sets its route
    // later is still reached.
    forward("onTaskCallBack",
            [](const std::string& data) { Forward("the withdrawal screen", routes.withdrawalTask, data); });
    // The balance callbacks also bring the board's money texts up to date.
    for (const char* method : {"UpdateBalance", "FreshMoneyTxt"}) {
        // The text goes to the overlay only; SetCoins asks the host for the balance afresh instead
        // of reading it from there.
        forward(method, [this, method](const std::string& data) {
            Forward("the overlay", routes.overlay, method, data);
            SetCoins();
        });
    }
    forward("ChangeLogo", [](const std::string& data) { ToOverlay("ChangeLogo", data); });
    forward("GetAnnouncements", [](const std::string& data) {
        if (data.empty()) return;
        ToOverlay("GetAnnouncements", data);
        // The withdrawal feed's marquee tells it too, where the board has one (cash mode).
        if (routes.marquee) routes.marquee(data);
    });
    none("SetCoins", this, &AndroidCallBack::SetCoins);
    for (const char* method : {"RemoteCallback", "IsFake", "ShowTXTip"}) {
        // Accepted and ignored, so that the dispatcher has a handler for these names.
        callbacks.Register(kObjectName, method, [](const Args&) {}, 0);
    }
    registered_ = true;
}

void AndroidCallBack::OnReward(const std::string& addedAndTotal) {
    // Loading state, tap lock and overlay taps are released before the text is read, so a
    // malformed answer cannot leave the screen blocked.
    panels_->HideLoading();
    bubble_->tapLock.Release();
    Forward("the overlay", routes.allowOverlayTaps);
    std::string_view totalText = CallbackPart(addedAndTotal, 1);
    std::optional<double> added = ParseCallbackNumber(CallbackPart(addedAndTotal, 0));
    std::optional<double> total = ParseCallbackNumber(totalText);
    // Amounts the game cannot hold are refused like words.
    if (added && total &&
        (!Money::FromUnits(*added, "the level reward's coins") || !Money::FromUnits(*total, "the level reward's total"))) {
        // Emptying one of the two is enough, since the next test refuses the pair if either is
        // missing.
        added.reset();
    }
    if (!added || !total) {
        engine::Log::Warning("host level reward is not 'added,total': '" + ShortenedForLog(addedAndTotal) + "'");
        // Both get a value because the hand-over to the board dereferences them whatever happened
        // before.
        added = total = 0.0;
    } else if (*added > 0.0) {
        // For "20,120" the flight counts from 100 to 120 and ends on the host's own text "120". A
        // reward of zero starts no flight but still reaches the board.
        CoinFlight flight;
        flight.place = CoinFlight::Place::BesideRewardDialog;
        flight.from = *total - *added;
        flight.to = *total;
        flight.endText = std::string(totalText);
        flight.mirrored = language == Language::Arabic;
        FreshBalanceTexts();
        Forward("the coin flight", routes.coinFlight, flight);
    }
    // The level goes on whatever the text said: the host has answered (a
    // malformed text hands on no amounts).
    Forward("the board", onLevelReward, *added, *total);
}

// ---- balance and mode callbacks

void AndroidCallBack::SetCoins() {
    // Must come before the hand-over, which passes on the two texts this call rebuilds.
    FreshBalanceTexts();
    Forward("the board's money texts", routes.boardMoney, newGoldTxt, newGoldTxt2);
    if (routes.cashScreenMoney) routes.cashScreenMoney();
}

void AndroidCallBack::OnApplyCoinPoolCallback() {
    FreshBalanceTexts();
    CoinFlight flight;
    flight.place = CoinFlight::Place::ScreenRoot;
    // oldCoin and oldGold2 are not set here: they must already hold the starting amount and its
    // text when the callback arrives.
    flight.from = oldCoin;
    flight.to = AdUtility::GetCoin();
    flight.startText = oldGold2;
    flight.endText = newGoldTxt;
    // Mirrored for every language but Indonesian, while OnReward mirrors for Arabic alone; the two
    // flights also have different places, so the conditions are not interchangeable.
    flight.mirrored = language != Language::Indonesian;
    Forward("the coin flight", routes.coinFlight, flight);
}

void AndroidCallBack::ChangeIbu(const std::string& /*symbol*/) {
    // The banner belongs to plain mode: it goes when cash mode comes.
    if (!isIbu) AdUtility::DestroyBanner();
    // Set after the banner test, which needs the old mode. A repeated call leaves the banner alone
    // but asks for the balance and the layout again.
    isIbu = true;
    showUserId = true;
    AdUtility::SendMesToAndriod("callUpdateBalance");
    Forward("the board's cash layout", routes.boardChangeIbu);
}

void AndroidCallBack::HaveCompletedTX() {
    // Stored before the screens are told, so one that reads haveTxCompleted() while handling its
    // route already finds it set.
    Prefs().SetInt(PrefKey::haveTxCompleted, 1);
    Prefs().SetInt(PrefKey::shoutiHaveTxCompleted, 1);
    Forward("the reward dialog's first withdrawal", routes.firstWithdrawalDone);
    Forward("the board's first withdrawal", routes.boardFirstWithdrawal);
}

void AndroidCallBack::ShowProgress() { RequestTrafficVideo("dailiang"); }
void AndroidCallBack::PlayVideoEvent() { RequestTrafficVideo("balloon"); }

void AndroidCallBack::RequestTrafficVideo(const std::string& placement) {
    TrafficVideo::Asked(placement);
    // Listening starts before the request, so an answer that came back during Ask would still find
    // its listener. The placement is copied because the answer may come after this call has
    // returned.
    trafficVideo_.Listen([placement](VideoOutcome outcome) { TrafficVideo::Answered(placement, outcome); });
    trafficVideo_.Ask(kObjectName, placement);
}

void AndroidCallBack::Quit() { Forward("the application", routes.quit); }

// ---- reward dialog hand-over

void AndroidCallBack::InitReward() {
    // Also zeroes the amounts SaveReward stores, so it has to run before SaveReward, not after it.
    currentImp = currentClick = currentAmount = 0;
    a = b = c = 0.0;
}

void AndroidCallBack::SaveReward(double money, double coins, double tomorrow) {
    a = money;
    b = coins;
    c = tomorrow;
}

void AndroidCallBack::FreshBalanceTexts() {
    newGoldTxt = AmountText(AdUtility::GetCoin());
    // GetCoinATranCash asks the host for the coins itself, so a refresh makes two balance queries.
    // With 12 coins, a rate of 0.1 and the pattern "0.00", the texts are "12" and the symbol
    // followed by " 120".
    newGoldTxt2 = MoneyType() + " " + AmountText(AdUtility::GetCoinATranCash());
}

std::string AndroidCallBack::GetJson(int level, int score, int allscore, int pass) {
    // The ordered type keeps the keys as written here; the plain json type would sort them by
    // name.
    return nlohmann::ordered_json{{"level", level}, {"score", score}, {"allscore", allscore}, {"pass", pass}}.dump();
}

// ---- activation reports

void AndroidCallBack::AddAdCount() { reports_->AddAdCount(); }

void AndroidCallBack::SaveTime() {
    // A second counter beside a running one would count every second twice. An id of 0 means none
    // was started yet; once a counter has ended, a new call may start another.
    if (playTime_ != 0 && GetScene().GetScheduler().IsRunning(playTime_)) return;
    playTime_ = StartCoroutine(CountPlayTime());
}

engine::Task AndroidCallBack::CountPlayTime() {
    // Waits first, so a second is counted only after it has passed. The loop ends when
    // AddPlaySecond reports that the counter has stopped for good.
    do {
        co_await engine::WaitSeconds(1.0);
    } while (!reports_->AddPlaySecond());
}

void AndroidCallBack::SaveCPM(const std::string& coins, const std::string& price) {
    std::optional<double> coinsValue = ParseCallbackNumber(coins);
    std::optional<double> priceValue = ParseCallbackNumber(price);
    // Both figures or neither: one bad number drops the whole report, so the thresholds are not
    // tested against half a pair.
    if (!coinsValue || !priceValue) {
        engine::Log::Warning("host revenue figures are not numbers: '" + ShortenedForLog(coins) + "', '" +
                             ShortenedForLog(price) + "'");
        return;
    }
    reports_->SaveCPM(*coinsValue, *priceValue);
}

// ---- stored properties

float AndroidCallBack::myMoney() const { return Prefs().GetFloat(PrefKey::MyMainMoney, 0.0f); }
void AndroidCallBack::SetMyMoney(float cash) { Prefs().SetFloat(PrefKey::MyMainMoney, cash); }
// The flags are stored as integers and only exactly 1 counts as set; a key never written reads as
// false.
bool AndroidCallBack::shouldShowTXTip() const { return Prefs().GetInt(PrefKey::shouldShowTXTip, 0) == 1; }
std::string AndroidCallBack::withdrawlNum() const { return Prefs().GetString(PrefKey::FirstWithDrawlum); }
bool AndroidCallBack::haveTxCompleted() const { return Prefs().GetInt(PrefKey::haveTxCompleted, 0) == 1; }
bool AndroidCallBack::shoutiHaveTxCompleted() const { return Prefs().GetInt(PrefKey::shoutiHaveTxCompleted, 0) == 1; }
