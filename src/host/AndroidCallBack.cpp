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
#include "engine/ui/Button.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/GetLanguage.h"
#include "host/T.h"
#include "host/TipTexts.h"
#include "host/VideoResult.h"

namespace {

constexpr int kTimeoutSteps = 10;          // the request timeout: ten waits of 1 s
constexpr double kResultGuardSeconds = 3.0;
constexpr double kTipSeconds = 2.0;
constexpr double kBubbleFirstWait = 1.0;
constexpr double kBubbleRetryWait = 4.0;
constexpr double kBubbleTapLock = 2.0;
constexpr double kBubbleDriftSeconds = 3.0;
constexpr double kSpinSeconds = 1.2;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Calls a screen's route, or says that the screen is not there to take it.
template <class Route, class... Args>
void Forward(const char* what, const Route& route, Args&&... args) {
    if (route) {
        route(std::forward<Args>(args)...);
    } else {
        engine::Log::Info(std::string("host callback for ") + what + ": that screen is not in the game yet");
    }
}

}  // namespace

AndroidCallBack::Settings AndroidCallBack::Settings::FromLayout(const nlohmann::json& f) {
    using namespace engine::LayoutField;
    Settings s;
    s.isRelease = Bool(f, "isRelease", s.isRelease);
    s.language = String(f, "language", s.language);
    s.rate = Float(f, "rate", s.rate);
    s.adCount = Int(f, "adCount", s.adCount);
    s.gameTime = Float(f, "gameTime", s.gameTime);
    s.isAll = Bool(f, "isAll", s.isAll);
    s.isHours = Bool(f, "isHours", s.isHours);
    s.coinCount = Int(f, "coinCount", s.coinCount);
    s.loadingPanel = String(f, "loadingPanel", s.loadingPanel);
    s.loadingLabel = String(f, "loadingLabel", s.loadingLabel);
    s.loadingSpinner = String(f, "loadingSpinner", s.loadingSpinner);
    s.tipWindow = String(f, "tipWindow", s.tipWindow);
    s.tipText = String(f, "tipText", s.tipText);
    s.bubbleParent = String(f, "bubbleParent", s.bubbleParent);
    s.bubbleTemplate = String(f, "bubbleTemplate", s.bubbleTemplate);
    return s;
}

AndroidCallBack::AndroidCallBack() : AndroidCallBack(Settings{}) {}
AndroidCallBack::AndroidCallBack(Settings settings) : settings_(std::move(settings)) {}

AndroidCallBack::~AndroidCallBack() {
    if (Instance == this) Instance = nullptr;
}

void AndroidCallBack::ResetToInitial() { state = State{}; }

engine::PrefStore& AndroidCallBack::Prefs() const { return GetServices().Prefs(); }

// ---- start-up

void AndroidCallBack::Awake() {
    Instance = this;
    language = settings_.language;
    rate = settings_.rate;
    ActivationReports::Settings counters{settings_.adCount, settings_.gameTime, settings_.isAll, settings_.isHours};
    reports_ = std::make_unique<ActivationReports>(counters, Prefs());
    tips_ = TipCatalogue::Load(GetServices().Assets());

    engine::Node& self = GetNode();
    auto find = [&](const std::string& path) {
        return engine::NodeRef(engine::FindFromOrLog(self, path, "the host-callback receiver"));
    };
    loadingPanel_ = find(settings_.loadingPanel);
    loadingLabel_ = find(settings_.loadingLabel);
    loadingSpinner_ = find(settings_.loadingSpinner);
    tipWindow_ = find(settings_.tipWindow);
    tipText_ = find(settings_.tipText);
    bubbleParent_ = find(settings_.bubbleParent);

    // After the settings screen's hidden channel switch, cash mode without asking.
    if (settings_.isRelease && !GetLanguage::isHouMen) {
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

    if (engine::Node* panel = loadingPanel_.Get()) panel->SetActive(false);
    if (engine::Node* tip = tipWindow_.Get()) tip->SetActive(false);
    if (engine::Node* label = loadingLabel_.Get()) {
        label->SetActive(false);
        if (auto* text = label->GetComponent<engine::Text>()) text->text = LoadingLabelText(GetLanguage::language);
    }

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
        if (HostCallbacks* callbacks = HostCallbacks::Instance()) callbacks->Unregister(kObjectName);
    }
    registered_ = false;
    spin_.Kill();
    if (Instance == this) Instance = nullptr;
}

void AndroidCallBack::RegisterCallbacks(HostCallbacks& callbacks) {
    using Args = HostCallbacks::Args;
    auto text = [&](const char* method, void (AndroidCallBack::*fn)(const std::string&)) {
        callbacks.Register(kObjectName, method, [this, fn](const Args& args) { (this->*fn)(args[0]); }, 1);
    };
    auto none = [&](const char* method, void (AndroidCallBack::*fn)()) {
        callbacks.Register(kObjectName, method, [this, fn](const Args&) { (this->*fn)(); }, 0);
    };
    auto forward = [&](const char* method, std::function<void(const std::string&)> fn) {
        callbacks.Register(kObjectName, method, [fn = std::move(fn)](const Args& args) { fn(args[0]); }, 1);
    };

    // Two texts: a video result; one: the level reward "added,total".
    callbacks.Register(kObjectName, "OnReward", [this](const Args& args) {
        if (args.size() >= 2) {
            OnReward(args[0], args[1]);
        } else {
            OnReward(args[0]);
        }
    }, 1);
    text("onCoinCallBack", &AndroidCallBack::onCoinCallBack);
    text("onVideoCoinsCallBack", &AndroidCallBack::onVideoCoinsCallBack);
    text("ChangeIbu", &AndroidCallBack::ChangeIbu);
    none("NoAdCallback", &AndroidCallBack::NoAdCallback);
    none("OnApplyCoinPoolCallback", &AndroidCallBack::OnApplyCoinPoolCallback);
    none("HaveCompletedTX", &AndroidCallBack::HaveCompletedTX);
    none("ShowProgress", &AndroidCallBack::ShowProgress);
    none("PlayVideoEvent", &AndroidCallBack::PlayVideoEvent);
    none("HideProgress", &AndroidCallBack::HideProgress);
    none("InsQiPao", &AndroidCallBack::InsQiPao);
    none("Load", &AndroidCallBack::Load);
    none("AddAdCount", &AndroidCallBack::AddAdCount);
    none("SaveTime", &AndroidCallBack::SaveTime);
    none("Quit", &AndroidCallBack::Quit);
    callbacks.Register(kObjectName, "SaveCPM", [this](const Args& args) {
        // Two texts, or one "coins,price".
        if (args.size() >= 2) {
            SaveCPM(args[0], args[1]);
        } else {
            SaveCPM(std::string(CallbackPart(args[0], 0)), std::string(CallbackPart(args[0], 1)));
        }
    }, 1);

    forward("onTaskCallBack",
            [](const std::string& data) { Forward("the withdrawal screen", routes.withdrawalTask, data); });
    for (const char* method : {"UpdateBalance", "FreshMoneyTxt", "ChangeLogo"}) {
        forward(method, [method](const std::string& data) { Forward("the overlay", routes.overlay, method, data); });
    }
    forward("GetAnnouncements", [](const std::string& data) {
        if (!data.empty()) Forward("the overlay", routes.overlay, "GetAnnouncements", data);
    });
    for (const char* method : {"RemoteCallback", "IsFake", "SetCoins", "ShowTXTip"}) {
        callbacks.Register(kObjectName, method, [](const Args&) {}, 0);
    }
    registered_ = true;
}

// ---- panels

void AndroidCallBack::ShowLoading() {
    engine::Node* panel = loadingPanel_.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (engine::Node* spinner = loadingSpinner_.Get(); spinner && !spin_.IsActive()) {
        spinner->rotation = 0.0f;
        spin_ = engine::DoRotate(*spinner, -360.0f, kSpinSeconds);
        spin_.SetEase(engine::Ease::Linear).SetLoops(-1);
    }
}

void AndroidCallBack::HideLoading() {
    if (engine::Node* panel = loadingPanel_.Get()) panel->SetActive(false);
    spin_.Kill();
}

bool AndroidCallBack::LoadingShown() const {
    engine::Node* panel = loadingPanel_.Get();
    return panel && panel->ActiveSelf();
}

void AndroidCallBack::ShowTip(const std::string& content) {
    engine::Node* window = tipWindow_.Get();
    if (!window) {
        engine::Log::Info("tip (no tip window): " + ShortenedForLog(content));
        return;
    }
    if (engine::Node* textNode = tipText_.Get()) {
        if (auto* text = textNode->GetComponent<engine::Text>()) text->text = tips_.Translate(content, GetLanguage::language);
    }
    window->SetActive(true);
    window->SetAsLastSibling();
    StartCoroutine(HideTipLater());
}

std::string AndroidCallBack::ShownTip() const {
    engine::Node* window = tipWindow_.Get();
    engine::Node* textNode = tipText_.Get();
    if (!window || !window->ActiveInHierarchy() || !textNode) return {};
    auto* text = textNode->GetComponent<engine::Text>();
    return text ? text->text : std::string();
}

engine::Task AndroidCallBack::HideTipLater() {
    co_await engine::WaitSeconds(kTipSeconds);
    if (engine::Node* window = tipWindow_.Get()) window->SetActive(false);
}

bool AndroidCallBack::TipShown() const {
    engine::Node* window = tipWindow_.Get();
    return window && window->ActiveSelf();
}

std::string AndroidCallBack::TipText() const {
    engine::Node* textNode = tipText_.Get();
    auto* text = textNode ? textNode->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

// ---- host answers on every read

std::string AndroidCallBack::MoneyType() { return AdUtility::GetString("getMoneyUnit"); }

std::string AndroidCallBack::NumCount() {
    std::string pattern = AdUtility::GetString("getNumberOfDigits");
    return pattern.empty() ? "0.00" : pattern;
}

// ---- the rewarded-video protocol

void AndroidCallBack::InitActon(Handler handler) {
    action = std::move(handler);
    ShowLoading();
    StopTimeout();
    timeout_ = StartCoroutine(Timeout());
}

void AndroidCallBack::StopTimeout() {
    if (timeout_ != 0) StopCoroutine(timeout_);
    timeout_ = 0;
}

engine::Task AndroidCallBack::Timeout() {
    for (int i = 0; i < kTimeoutSteps; ++i) co_await engine::WaitSeconds(1.0);
    timeout_ = 0;
    if (adIndex == 0 && action) {
        Handler handler = action;  // kept: a late result may still answer it
        handler("error");
    }
    ShowTip(NetworkTipText(GetLanguage::language));
    adIndex = -1;
    HideLoading();
    AdUtility::SendMesToAndriod("stopPlayAd");
}

void AndroidCallBack::NoAdCallback() {
    Handler handler = std::exchange(action, nullptr);
    StopTimeout();
    HideLoading();
    ShowTip(NoAdTipText(GetLanguage::language));
    if (handler) handler("NoAd");
}

engine::Task AndroidCallBack::ReleaseResultGuard() {
    co_await engine::WaitSeconds(kResultGuardSeconds);
    isReward = false;
    guard_ = 0;
}

void AndroidCallBack::OnReward(const std::string& result, const std::string& /*extra*/) {
    if (isReward) return;
    isReward = true;
    if (guard_ != 0) StopCoroutine(guard_);
    guard_ = StartCoroutine(ReleaseResultGuard());
    StopTimeout();
    HideLoading();

    Handler handler = std::exchange(action, nullptr);
    auto answer = [&](const char* status) {
        if (handler) handler(status);
    };
    switch (ClassifyVideoResult(CallbackPart(result, 0))) {
        case VideoResult::Undefined:
            // Never granted and never silent: the screen hears of a failed video.
            engine::Log::Warning("host video result '" + ShortenedForLog(result) +
                                 "' is neither -1, -2 nor a coin amount; taken as a failed video");
            [[fallthrough]];
        case VideoResult::Failed:
            answer("Error");
            ShowTip(NetworkTipText(GetLanguage::language));
            break;
        case VideoResult::Coins:
            // The whole text is "coins,price,tomorrow".
            AddAdCount();
            TakeCoinResult(result, handler);
            break;
        case VideoResult::PlainVideo: {
            std::string_view second = CallbackPart(result, 1);
            if (Contains(second, "0")) {
                AddAdCount();
                answer("suss");
            } else if (Contains(second, "-1")) {
                answer("Error");
            } else {
                engine::Log::Info("host video result '" + ShortenedForLog(result) + "' says nothing about the video");
            }
            break;
        }
    }
}

bool AndroidCallBack::TakeCoinResult(std::string_view text, const Handler& handler) {
    std::optional<double> coins = ParseCallbackNumber(CallbackPart(text, 0));
    HideLoading();
    if (!coins || *coins < 0.0) {
        // Never show or grant an amount the host did not state.
        engine::Log::Warning("host coin result is not 'coins,price,tomorrow': '" + ShortenedForLog(text) + "'");
        if (handler) handler("Error");
        ShowTip(NetworkTipText(GetLanguage::language));
        return false;
    }
    RewardAmounts amounts;
    amounts.coins = *coins;
    amounts.cash = CoinsToCash(*coins);
    amounts.price = ParseCallbackNumber(CallbackPart(text, 1)).value_or(0.0);
    amounts.tomorrow = ParseCallbackNumber(CallbackPart(text, 2)).value_or(0.0);
    Forward("the savings dialog", routes.refreshSavingsDialog);
    if (handler) handler("suss");
    Forward("the install panel", routes.stopInstallActive);
    Forward("the reward dialog", routes.openRewardDialog, std::optional<RewardAmounts>(amounts));
    return true;
}

void AndroidCallBack::onCoinCallBack(const std::string& coinsPriceTomorrow) {
    TakeCoinResult(coinsPriceTomorrow, std::exchange(action, nullptr));
}

void AndroidCallBack::onVideoCoinsCallBack(const std::string& text) {
    HideLoading();
    if (text == "start") return;
    Handler handler = std::exchange(action, nullptr);
    if (handler) handler(text);
}

void AndroidCallBack::OnReward(const std::string& addedAndTotal) {
    HideLoading();
    canclickQP = true;
    Forward("the overlay", routes.allowOverlayTaps);
    std::string_view totalText = CallbackPart(addedAndTotal, 1);
    std::optional<double> added = ParseCallbackNumber(CallbackPart(addedAndTotal, 0));
    std::optional<double> total = ParseCallbackNumber(totalText);
    if (!added || !total) {
        engine::Log::Warning("host level reward is not 'added,total': '" + ShortenedForLog(addedAndTotal) + "'");
        added = total = 0.0;
    } else if (*added > 0.0) {
        CoinFlight flight;
        flight.place = CoinFlight::Place::BesideRewardDialog;
        flight.from = *total - *added;
        flight.to = *total;
        flight.endText = std::string(totalText);
        flight.mirrored = language == "Arab";
        Forward("the coin flight", routes.coinFlight, flight);
    }
    // The level goes on whatever the text said: the host has answered (a
    // malformed text hands on no amounts).
    Forward("the board", onLevelReward, *added, *total);
}

// ---- balance and mode callbacks

void AndroidCallBack::OnApplyCoinPoolCallback() {
    float cash = AdUtility::GetCoinATranCash();
    double coins = AdUtility::GetCoin();
    newGoldTxt = AmountText(coins);
    newGoldTxt2 = MoneyType() + " " + AmountText(cash);
    CoinFlight flight;
    flight.place = CoinFlight::Place::ScreenRoot;
    flight.from = oldCoin;
    flight.to = coins;
    flight.startText = oldGold2;
    flight.endText = newGoldTxt;
    flight.mirrored = language != "Indonesian";
    Forward("the coin flight", routes.coinFlight, flight);
}

void AndroidCallBack::ChangeIbu(const std::string& /*symbol*/) {
    isIbu = true;
    showUserId = true;
    AdUtility::SendMesToAndriod("callUpdateBalance");
    Forward("the board's cash layout", routes.boardChangeIbu);
}

void AndroidCallBack::HaveCompletedTX() {
    Prefs().SetInt("haveTxCompleted", 1);
    Prefs().SetInt("shoutiHaveTxCompleted", 1);
    Forward("the first-withdrawal displays", routes.firstWithdrawalDone);
}

void AndroidCallBack::ShowProgress() { RequestTrafficVideo("dailiang"); }
void AndroidCallBack::PlayVideoEvent() { RequestTrafficVideo("balloon"); }

void AndroidCallBack::RequestTrafficVideo(const std::string& placement) {
    modularType = 3;
    InitActon([placement](const std::string& status) {
        if (status == "suss") {
            AdUtility::Report("ad_result_type", "type", placement);
            Forward("the reward dialog", routes.openRewardDialog, std::optional<RewardAmounts>());
        } else {
            AdUtility::Report(status == "NoAd" ? "click_noad" : "click_adError", "type", placement);
        }
    });
    AdUtility::Report("rewardad_play", "type", placement);
    AdUtility::playRewardedVideo(0, true, placement);
}

void AndroidCallBack::HideProgress() {
    StopTimeout();
    HideLoading();
}

void AndroidCallBack::Quit() { Forward("the application", routes.quit); }

// ---- reward dialog hand-over

void AndroidCallBack::InitReward() {
    currentImp = currentClick = currentAmount = 0;
    a = b = c = 0.0;
}

void AndroidCallBack::SaveReward(double money, double coins, double tomorrow) {
    a = money;
    b = coins;
    c = tomorrow;
}

std::string AndroidCallBack::GetJson(int level, int score, int allscore, int pass) {
    return nlohmann::ordered_json{{"level", level}, {"score", score}, {"allscore", allscore}, {"pass", pass}}.dump();
}

// ---- activation reports

void AndroidCallBack::AddAdCount() { reports_->AddAdCount(); }

void AndroidCallBack::SaveTime() {
    if (playTime_ != 0 && GetScene().GetScheduler().IsRunning(playTime_)) return;
    playTime_ = StartCoroutine(CountPlayTime());
}

engine::Task AndroidCallBack::CountPlayTime() {
    do {
        co_await engine::WaitSeconds(1.0);
    } while (!reports_->AddPlaySecond());
}

void AndroidCallBack::SaveCPM(const std::string& coins, const std::string& price) {
    std::optional<double> coinCount = ParseCallbackNumber(coins);
    std::optional<double> priceValue = ParseCallbackNumber(price);
    if (!coinCount || !priceValue) {
        engine::Log::Warning("host revenue figures are not numbers: '" + ShortenedForLog(coins) + "', '" +
                             ShortenedForLog(price) + "'");
        return;
    }
    reports_->SaveCPM(*coinCount, *priceValue);
}

// ---- the floating bubble

void AndroidCallBack::InsQiPao() {
    if (!isIbu) return;
    if (bubbleWait_ != 0 && GetScene().GetScheduler().IsRunning(bubbleWait_)) return;
    bubbleWait_ = StartCoroutine(WaitForBubble());
}

engine::Task AndroidCallBack::WaitForBubble() {
    co_await engine::WaitSeconds(kBubbleFirstWait);
    while (!AdUtility::isBeyondMaxCurDay()) {
        co_await engine::WaitSeconds(kBubbleRetryWait);
        co_await engine::WaitSeconds(kBubbleFirstWait);
    }
    bubbleWait_ = 0;
    if (engine::Node* shown = bubble_.Get()) {
        shown->SetActive(true);
        co_return;
    }
    engine::Node* parent = bubbleParent_.Get();
    engine::Node* made = parent ? GetServices().Layouts().Instantiate(settings_.bubbleTemplate, *parent) : nullptr;
    if (!made) {
        engine::Log::Warning("the floating bubble '" + settings_.bubbleTemplate + "' cannot be made");
        co_return;
    }
    if (language == "Arab") {
        engine::Vec2 at = made->AnchoredPosition();
        made->SetAnchoredPosition({-at.x, at.y});
    }
    if (auto* button = made->GetComponent<engine::Button>()) button->onClick = [this] { TapBubble(); };
    bubble_ = made->Ref();
}

void AndroidCallBack::TapBubble() {
    if (!canclickQP) return;
    canclickQP = false;
    AdUtility::Report("float_treasure_click");
    AdUtility::ShowRewardDialog(1);
    StartCoroutine(ReopenBubble());
}

engine::Task AndroidCallBack::ReopenBubble() {
    co_await engine::WaitSeconds(kBubbleTapLock);
    canclickQP = true;
}

void AndroidCallBack::Load() {
    if (drift_ != 0 && GetScene().GetScheduler().IsRunning(drift_)) return;
    drift_ = StartCoroutine(DriftBubble());
}

engine::Task AndroidCallBack::DriftBubble() {
    for (;;) {
        engine::Node* shown = bubble_.Get();
        if (!shown) {
            co_await engine::WaitSeconds(kBubbleDriftSeconds);
            continue;
        }
        engine::Random& rng = GetServices().Rng();
        float x = static_cast<float>(rng.Range(100, 454));
        float y = static_cast<float>(rng.Range(400, 700));
        engine::TweenHandle move = engine::DoAnchorPos(*shown, {x, y}, kBubbleDriftSeconds);
        move.SetEase(engine::Ease::Linear);
        co_await move;
    }
}

// ---- stored properties

float AndroidCallBack::myMoney() const { return Prefs().GetFloat("MyMainMoney", 0.0f); }
bool AndroidCallBack::shouldShowTXTip() const { return Prefs().GetInt("shouldShowTXTip", 0) == 1; }
std::string AndroidCallBack::withdrawlNum() const { return Prefs().GetString("FirstWithDrawlum"); }
bool AndroidCallBack::haveTxCompleted() const { return Prefs().GetInt("haveTxCompleted", 0) == 1; }
bool AndroidCallBack::shoutiHaveTxCompleted() const { return Prefs().GetInt("shoutiHaveTxCompleted", 0) == 1; }
