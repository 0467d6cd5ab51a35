/*
 * Game calls arrive by method name, are looked up in a table filled once at construction, and run
 * as small functions over the account, the withdrawals, the ad inventories and the stage. Results
 * return directly, converted to the type the game expects, while later outcomes go out through
 * `Answer` as callbacks to a named object. `Attach` has to come first for callbacks to arrive and
 * for anything to be drawn; before it, answers are logged and dropped. Coin rewards from videos
 * and dialogs both pass through `CreditReward`, which remembers the amount so that a doubled claim
 * can repeat it.
 */
#include "hostapp/DesktopHost.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/SceneLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTable.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/HostCallbacks.h"
#include "host/ReceiverState.h"
#include "hostapp/HostStage.h"
#include "hostapp/LocaleCurrency.h"
#include "hostapp/TimeServer.h"

namespace {

// An empty data folder has to give an empty path. Joining it with the name would give a bare
// relative file name, and so a file in the working directory instead of a store in memory.
std::filesystem::path InData(const std::filesystem::path& dataDir, const char* name) {
    return dataDir.empty() ? std::filesystem::path() : dataDir / name;
}

// A missing argument or one of another type reads as empty text. The index is checked before the
// variant is touched, so a short argument list is harmless and `std::get` cannot throw.
std::string ArgText(const HostArgs& args, std::size_t i) {
    bool text = i < args.size() && std::holds_alternative<std::string>(args[i]);
    return text ? std::get<std::string>(args[i]) : std::string();
}
bool ArgBool(const HostArgs& args, std::size_t i) {
    return i < args.size() && std::holds_alternative<bool>(args[i]) && std::get<bool>(args[i]);
}
// Falls back to 0, which is a real choice for some callers: a missing kind in `ShowRewardDialog`
// means a passed level, and in "showDialog" the app box.
int ArgInt(const HostArgs& args, std::size_t i) {
    return i < args.size() && std::holds_alternative<int>(args[i]) ? std::get<int>(args[i]) : 0;
}

// The answer in the type the game reads it as.
HostResult AsType(HostResult r, HostResultType type) {
    switch (type) {
        case HostResultType::None: return {};
        case HostResultType::Bool: return ResultAsBool(r);
        case HostResultType::Int:
            // The cast cuts the fraction off toward zero, so 12.9 becomes 12. Numbers are
            // converted here between int and double, so a table entry may return either kind
            // whatever the method declares.
            if (std::holds_alternative<double>(r)) return static_cast<int>(std::get<double>(r));
            return ResultAsInt(r);
        case HostResultType::Double:
            if (std::holds_alternative<int>(r)) return static_cast<double>(std::get<int>(r));
            return ResultAsDouble(r);
        case HostResultType::String: return ResultAsString(r);
    }
    // Reached only by a value outside the enumerators above; each case returns by itself.
    return {};
}

// Two decimals at all times, so a reward without a video price gives "0.00" and 3.1 gives "3.10".
std::string PriceText(double price) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", price);
    return buf;
}

}  // namespace

// Members are built in the order the header declares them: the settings first, because the others
// read them, then the random source, which the account and both ad inventories share. One seed
// therefore drives them all, and an extra draw in one place shifts the later results in the
// others. The functions handed out here capture `this`, so the host has to stay at one address.
DesktopHost::DesktopHost(Settings settings)
    : settings_(std::move(settings)),
      rng_(settings_.seed),
      texts_(engine::AssetStore::DefaultRoot()),
      account_(InData(settings_.dataDir, kAccountFile), settings_.rate, settings_.numberOfDigits, rng_, texts_),
      withdrawals_(account_.Store(), [this] { return Now(); }),
      reports_(InData(settings_.dataDir, kReportsFile)),
      videos_(settings_.fillRate, rng_),
      interstitials_(settings_.fillRate, rng_),
      overlay_(kCashTiers.front().money, settings_.numberOfDigits, engine::AssetStore::DefaultRoot()) {
    AddMethods();
    withdrawals_.UseTexts(texts_);
    // The cash screen and the host's own page withdraw from the one coin account, with its tiers.
    for (const char* object : {kCashScreen, kWithdrawPage}) {
        withdrawals_.AddPayer(object, {"coins", [this](int hundredths) { return account_.PayCash(hundredths); },
                                       {kCashTiers.begin(), kCashTiers.end()}});
    }
    withdrawals_.AddPayer(kYuanScreen,
                          {"envelopes", [this](int hundredths) { return account_.PayFromEnvelope(hundredths); }, {}});
}

DesktopHost::~DesktopHost() = default;

// Worked out on each call rather than stored, so a locale forced by the game changes the unit from
// the next text on, unless the settings name a unit.
std::string DesktopHost::MoneyUnit() const {
    return settings_.moneyUnit.empty() ? MoneyUnitOfLocale(settings_.locale) : settings_.moneyUnit;
}

// The dispatcher is kept before anything can fail, so a scene without layouts or a stage that does
// not load still leaves the host able to answer calls. Only what hangs on the stage is then
// missing: ads, pages, and the timed logins and announcements.
void DesktopHost::Attach(engine::Scene& scene, HostCallbacks& callbacks) {
    callbacks_ = &callbacks;
    if (!scene.HasServices()) {
        engine::Log::Warning("the desktop host cannot draw its ads: the scene has no layouts");
        return;
    }
    engine::Node* stage = scene.GetServices().Layouts().Instantiate(HostStage::kLayout, scene.Root());
    if (!stage) {
        engine::Log::Error(std::string("the desktop host's stage '") + HostStage::kLayout +
                           "' cannot be loaded; no ads");
        return;
    }
    stage->SetName(kStageNode);
    // The host speaks the game's language, whichever it speaks at the time.
    const engine::StringTable* strings = &scene.GetServices().Strings();
    // The language is asked for through a pointer to the scene's string table, so that table has
    // to live as long as the texts may be read.
    texts_.FollowLanguage([strings] { return strings->Language(); });
    auto& hostStage = stage->AddComponent<HostStage>();
    hostStage.UseTexts(texts_);
    stage_ = stage->Ref();
    // The host's layer outlives the game's scenes, as the host app outlives them.
    if (engine::SceneLoader* scenes = scene.GetServices().Scenes()) scenes->KeepAcrossLoads(*stage);
    // A real host logs the user in while the splash shows, then tells the game.
    if (settings_.loginSeconds >= 0.0) {
        // The delay counts from `Attach`, and 0 still goes through the timer. The login callback
        // goes out before the streak's start is set going. The timers capture the host, so it has
        // to outlive the stage that runs them.
        hostStage.After(settings_.loginSeconds, [this] {
            Answer("SplashPanel", "GoogleLoginCallback", {MoneyUnit()});
            SendLoginStreakStart();
        });
    }
    if (settings_.accountLoginSeconds >= 0.0) {
        hostStage.After(settings_.accountLoginSeconds, [this] { SendAccountLogin(); });
    }
    hostStage.After(HostOverlayFeed::kFirstAnnouncement, [this] { Announce(); });
    if (settings_.startSignIn) StartSignIn();
}

// Each announcement schedules the next one, so a single call keeps the chain going until the stage
// is gone. A second call from elsewhere would start a second chain beside it.
void DesktopHost::Announce() {
    Answer(ReceiverState::kObjectName, "GetAnnouncements", {texts_.Get(overlay_.NextAnnouncement())});
    if (HostStage* stage = Stage()) stage->After(HostOverlayFeed::kAnnouncementGap, [this] { Announce(); });
}

void DesktopHost::SendBalance() {
    Answer(ReceiverState::kObjectName, "UpdateBalance", {overlay_.BalanceText(account_.Cash(), MoneyUnit())});
    Answer(ReceiverState::kObjectName, "FreshMoneyTxt", {""});
}

// The settings' clock wins even when attached. The machine's clock serves before a stage exists
// and also once it is gone.
std::string DesktopHost::Now() const {
    if (settings_.now) return settings_.now();
    // The game's clock, as the game itself reads the time: headless, the virtual clock from --local-time.
    if (const HostStage* stage = Stage()) return LocalTimeText(stage->GetScene().GetClock().LocalTime());
    return LocalTimeNow();
}

// Looked up through the node reference each time instead of keeping a raw pointer, since the node
// may no longer exist. The result can be null, and callers have to check it.
HostStage* DesktopHost::Stage() const {
    engine::Node* node = stage_.Get();
    return node ? node->GetComponent<HostStage>() : nullptr;
}

// An unknown method is no failure for the game: an empty result goes through the same conversion,
// so the caller still gets the type it reads.
HostResult DesktopHost::Call(const HostMethod& method, const HostArgs& args) {
    auto it = methods_.find(method.name);
    if (it == methods_.end()) {
        engine::Log::Warning("the desktop host has no method '" + std::string(method.name) + "'");
        return AsType({}, method.result);
    }
    return AsType(it->second(args), method.result);
}

// Nothing is queued before `Attach`: an early answer is logged and lost. With a sender set, it
// alone decides how the callback reaches the dispatcher.
void DesktopHost::Answer(const std::string& object, const std::string& method, std::vector<std::string> args) const {
    if (!callbacks_) {
        engine::Log::Warning("the desktop host cannot answer " + object + "." + method + ": not attached");
        return;
    }
    if (sender_) {
        sender_(*callbacks_, object, method, std::move(args));
    } else {
        callbacks_->Post(object, method, std::move(args));
    }
}

// Looks once, then again on a stage timer, so a receiver that appears 1.2 s after the first look
// is found at about 1.5 s. Without a dispatcher `send` runs at once, and its answers end in the
// warning of `Answer`. Without a stage there is no timer to wait on, and `send` is dropped.
void DesktopHost::WhenHeard(const std::string& object, const std::string& method, std::function<void()> send) {
    constexpr double kRetrySeconds = 0.5;
    if (callbacks_ && !callbacks_->Has(object, method)) {
        if (HostStage* stage = Stage()) {
            // The names are captured by value because the caller's references may be gone when the
            // timer fires; `mutable` lets the captured function be moved on into the next look.
            stage->After(kRetrySeconds, [this, object, method, send = std::move(send)]() mutable {
                WhenHeard(object, method, std::move(send));
            });
        }
        return;
    }
    send();
}

// The flag is cleared whether or not it can be used, so a doubling asked for before any reward
// falls through to a normal draw. After a reward of 45 the doubled claim returns 45 again, without
// a second streak bonus.
int DesktopHost::RewardCoins(int low, int high) {
    // The doubled claim pays the last reward once more (its streak bonus included).
    if (std::exchange(doubleNext_, false) && lastReward_ > 0) return lastReward_;
    return WithStreakBonus(rng_.Range(low, high + 1));
}

// The coins are credited before `SendBalance`, so the overlay shows the new amount. The half is an
// integer division: 45 coins at price 0 save 22 for tomorrow and give "45,0.00,22".
std::string DesktopHost::CreditReward(int coins, double price) {
    lastReward_ = coins;
    account_.Credit(coins);
    const int saved = coins / 2;
    account_.AddTomorrowCoins(saved);
    SendBalance();
    // What this reward added: the coins, the video's price, the coins saved for tomorrow.
    return std::to_string(coins) + "," + PriceText(price) + "," + std::to_string(saved);
}

void DesktopHost::AddMethods() {
    // These wrappers fit plain functions to the table's signature: `none` for methods without a
    // result, `value` for those that ignore their arguments, `report` for those that only log. The
    // values are read when the game asks, not when the table is built.
    auto none = [](auto fn) {
        return [fn](const HostArgs& args) -> HostResult {
            fn(args);
            return {};
        };
    };
    auto value = [](auto fn) { return [fn](const HostArgs&) -> HostResult { return fn(); }; };
    auto report = [this](std::string_view name) {
        return [this, name](const HostArgs& args) -> HostResult {
            reports_.Append(std::string(name), args);
            return {};
        };
    };

    // Mode, locale and formats.
    On("isIBU", value([this] { return settings_.cash; }));
    On("getLanguage", value([this] { return settings_.locale; }));
    On("getUserId", value([this] { return account_.UserId(); }));
    On("getMoneyUnit", value([this] { return MoneyUnit(); }));
    On("getNumberOfDigits", value([this] { return settings_.numberOfDigits; }));
    On("forceArChannel", none([this](const HostArgs&) { settings_.locale = "ar_AE"; }));
    On("forceIdChannel", none([this](const HostArgs&) { settings_.locale = "in_ID"; }));
    On("audioSwitch", none([](const HostArgs& args) {
        engine::Log::Info(std::string("desktop host: ad sound ") + (ArgBool(args, 0) ? "on" : "off"));
    }));

    // The account.
    On("getUserCoin", value([this] { return static_cast<double>(account_.Coins()); }));
    On("getUserMoney", value([this] { return account_.CashText(); }));
    On("getFakeMoney", value([this] { return overlay_.TargetText(MoneyUnit()); }));
    On("getYesterdayRewardCoins", value([this] { return account_.YesterdayCoins(); }));
    On("getTomorrowCoins", value([this] { return account_.TomorrowCoins(); }));
    On("callUpdateBalance", none([this](const HostArgs&) {
        SendBalance();
        Answer(ReceiverState::kObjectName, "ChangeLogo", {overlay_.LogoText()});
    }));
    // Only the exact text "1" arms the doubling; any other text disarms it.
    On("setRewardAmount", none([this](const HostArgs& args) { doubleNext_ = ArgText(args, 0) == "1"; }));
    On("setRewardCoins", none([this](const HostArgs& args) { OfferCoins(ArgText(args, 0)); }));
    On("showRewardDialog", [this](const HostArgs& args) { return ShowRewardDialog(args); });
    // The note is taken out as it is shown, so it appears on one page only. `ClaimFootballTarget`
    // leaves it there for the page opened next.
    On("launchCash", none([this](const HostArgs&) { ShowWithdrawPage(std::exchange(nextPageNote_, {})); }));
    On("claimFootballTarget", none([this](const HostArgs&) { ClaimFootballTarget(); }));
    On("envelopeCredit", none([this](const HostArgs& args) {
        const std::string text = ArgText(args, 0);
        // The amount is in hundredths, so the bound of 100000000 stands for 1,000,000.00. Text
        // that gives no count, and a count of 0, leave the wallet untouched.
        const std::optional<int> hundredths = ParseCallbackCount(text, 100000000);
        if (!hundredths || *hundredths == 0) {
            engine::Log::Warning("the desktop host ignores an envelope credit of '" + ShortenedForLog(text) + "'");
            return;
        }
        account_.CreditEnvelope(*hundredths);
    }));
    On("claimPhonePrize", none([this](const HostArgs& args) { ClaimPhonePrize(ArgText(args, 0)); }));
    On("setLoginCount", [this](const HostArgs& args) -> HostResult { return StoreLoginCount(ArgText(args, 0)); });
    On("wxtx", none([this](const HostArgs& args) { Withdraw(ArgText(args, 0)); }));
    // The return value only says whether there was an answer to give; the answer itself goes to
    // the object that `Query` names, and is sent before true is returned.
    On("wxtxQuery", [this](const HostArgs& args) -> HostResult {
        std::optional<HostWithdrawals::Answer> answer = withdrawals_.Query(ArgText(args, 0));
        if (!answer) return false;
        Answer(answer->object, "onTXCallBack", {answer->text, answer->id});
        return true;
    });
    On("getTaskState", none([this](const HostArgs& args) {
        // The tiers reach the screen through the receiver.
        Answer(ReceiverState::kObjectName, "onTaskCallBack", {withdrawals_.TaskData(ArgText(args, 0))});
    }));
    On("getTxRecord", none([this](const HostArgs& args) {
        const std::string object = ArgText(args, 0);
        Answer(object, "onRecordCallBack", {withdrawals_.RecordData(object)});
    }));
    On("showDialog", none([this](const HostArgs& args) {
        if (ArgInt(args, 0) == kFirstWithdrawalDialog) {
            ShowFirstWithdrawalPage();
            return;
        }
        // Any other: the app box, an app to try with its install task (the board's traffic button).
        if (HostStage* stage = Stage()) stage->ShowPage(texts_.Get("appBox.title"), texts_.Get("appBox.body"));
        SendInstallIcon();
    }));

    // Ads.
    On("isRewardAdReady", value([this] { return Stage() != nullptr && videos_.Ready(); }));
    On("playRewardedVideo", [this](const HostArgs& args) { return PlayRewardedVideo(args); });
    On("stopPlayAd", none([this](const HostArgs&) {
        if (HostStage* stage = Stage()) stage->DropVideo();
    }));
    On("isInsertReady", value([this] { return Stage() != nullptr && interstitials_.Ready(); }));
    On("showInsertAd", none([this](const HostArgs&) {
        HostStage* stage = Stage();
        // An interstitial already on screen ends the call before `TakeOne`, so a loaded ad is not
        // used up for nothing.
        if (!stage || stage->InterstitialShowing()) return;
        interstitials_.TakeOne();
        stage->ShowInterstitial(settings_.interstitialSeconds);
    }));
    On("showBanner", none([this](const HostArgs&) {
        if (HostStage* stage = Stage()) stage->SetBanner(true);
    }));
    On("destroyBanner", none([this](const HostArgs&) {
        if (HostStage* stage = Stage()) stage->SetBanner(false);
    }));
    On("showNative", none([this](const HostArgs& args) {
        if (HostStage* stage = Stage()) stage->ShowNative(ArgInt(args, 0));
    }));
    On("destroyNative", none([this](const HostArgs&) {
        if (HostStage* stage = Stage()) stage->HideNative();
    }));

    AddAccountAndInstallMethods();

    // Analytics.
    for (HostMethodRef method : std::array<HostMethodRef, 4>{"report", "reportData", "reportBundle", "reportCrash"}) {
        On(method, report(method.Method().name));
    }
}

// The map keeps views of the names, so the method table's strings have to outlive the host. A
// second entry under the same name replaces the first.
void DesktopHost::On(HostMethodRef method, Method answer) { methods_[method.Method().name] = std::move(answer); }

HostResult DesktopHost::PlayRewardedVideo(const HostArgs& args) {
    std::string receiver = ArgText(args, 0);
    bool getcoin = ArgBool(args, 1);
    HostStage* stage = Stage();
    if (!stage) {
        // Without a stage the video counts as forfeited at once, so the panel still gets its
        // OnReward.
        Answer(receiver, "OnReward", {"-2,-1", ""});
        return {};
    }
    if (stage->VideoShowing()) {
        engine::Log::Warning("the desktop host is already playing a video; request from " + receiver + " dropped");
        return {};
    }
    videos_.TakeOne();
    // The coins a panel offered are this video's only: a later one pays its own.
    const int offered = std::exchange(offeredCoins_, 0);
    // The video is up: the game stops waiting for it to start.
    Answer(receiver, "HideProgress", {""});
    // Runs when the video ends or is closed, long after this call has returned, which is why the
    // receiver and the offer are captured by value.
    stage->PlayVideo(settings_.videoSeconds, [this, receiver, getcoin, offered](bool watched) {
        if (!watched) {
            Answer(receiver, "OnReward", {"-2,-1", ""});
        } else if (!getcoin) {
            Answer(receiver, "OnReward", {"-2,0", ""});
        } else {
            // Rounded to whole hundredths, so 3.14159 becomes 314 / 100 = 3.14. The price is drawn
            // before the coins; swapping the two would change what a given seed pays.
            double price = std::round(static_cast<double>(rng_.Range(0.5f, 5.0f)) * 100.0) / 100.0;
            // An offered amount gets its streak bonus here, while `RewardCoins` adds the bonus to
            // its own draw.
            const int coins = offered > 0 ? WithStreakBonus(offered) : RewardCoins(80, 200);
            Answer(receiver, "OnReward", {CreditReward(coins, price), ""});
        }
    });
    return {};
}

HostResult DesktopHost::ShowRewardDialog(const HostArgs& args) {
    // kind 0: a passed level, 1: the floating bubble, 2: the overlay's box. Each
    // credits coins and answers with a coin result, which the game's reward
    // dialog shows; after a passed level its OK starts the next level.
    int kind = ArgInt(args, 0);
    // Has to be read before `RewardCoins`, which clears the flag. Read later, a doubled claim
    // would be counted as another passed level.
    const bool newLevelReward = kind == 0 && !doubleNext_;
    int coins = kind == 0 ? RewardCoins(20, 60) : kind == 1 ? RewardCoins(50, 150) : RewardCoins(100, 300);
    std::string result;
    {
        engine::PrefStore::Batch batch(account_.Store());  // the coins and the count together
        // No video stands behind a dialog reward, so its price is 0 and the result's middle part
        // reads "0.00".
        result = CreditReward(coins, 0.0);
        if (newLevelReward) account_.CountLevelReward();
    }
    if (HostStage* stage = Stage()) {
        stage->Toast(texts_.Get("toast.reward", {std::to_string(coins), MoneyUnit() + account_.CashText()}));
    }
    Answer(ReceiverState::kObjectName, "onCoinCallBack", {result});
    return {};
}

// The text "suss" marks a paid request, and any other text is the reason it was refused, shown as
// a toast. The game's callback goes out before `Paid`, so the screen hears its result ahead of the
// new balance. A request that yields no answer ends silently.
void DesktopHost::Withdraw(const std::string& request) {
    std::optional<HostWithdrawals::Answer> answer = withdrawals_.Request(request);
    if (!answer) return;
    if (answer->text != "suss") {
        if (HostStage* stage = Stage()) stage->Toast(answer->text);
    }
    // The id echoed as a second text; a request without one gets the one text it always got.
    if (answer->id.empty()) {
        Answer(answer->object, "onTXCallBack", {answer->text});
    } else {
        Answer(answer->object, "onTXCallBack", {answer->text, answer->id});
    }
    if (answer->text == "suss") Paid(*answer);
}

// Called only after a "suss" answer, when the money has already left the account, so the balances
// read here are the new ones. A yuan withdrawal reports the envelope wallet and never counts as
// the first withdrawal.
void DesktopHost::Paid(const HostWithdrawals::Answer& answer) {
    if (HostStage* stage = Stage()) {
        // The balance of the account that paid.
        const std::string left = answer.object == kYuanScreen
                                     ? texts_.Get("yuan", {HundredthsText(account_.EnvelopeWallet())})
                                     : MoneyUnit() + account_.CashText();
        stage->Toast(texts_.Get("toast.withdrawalPaid", {left}));
    }
    SendBalance();
    if (answer.object != kYuanScreen) TellFirstWithdrawalDone();
}

// The address is kept after the first success. While it is still empty, each call asks the server
// again.
const std::string& DesktopHost::ServerTimeUrl() {
    if (serverTimeUrl_.empty()) serverTimeUrl_ = Server().Url(kServerTimePath);
    return serverTimeUrl_;
}
