/*
 * Carries one rewarded-video request from a screen to its answer. InitActon stores the handler and
 * starts the countdown, and Play must follow it, since a refusal is answered from `action`
 * straight away. The host's result comes in through OnReward or one of the two coin callbacks,
 * which move the handler out of `action` so that one request is not answered twice. Coin amounts
 * go through TakeCoinResult, which fills the shared receiver state and the dialogs before the
 * handler hears "suss".
 */
#include "host/RewardedVideo.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "host/ActivationReports.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/Money.h"
#include "host/HostPanels.h"
#include "host/ReceiverState.h"
#include "host/VideoResult.h"

namespace {

constexpr int kTimeoutSteps = 10;  // the request timeout: ten waits of 1 s
constexpr double kResultGuardSeconds = 3.0;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

RewardedVideo::~RewardedVideo() {
    // The comparison protects a newer component that has already put itself into Instance in its
    // own Awake.
    if (Instance == this) Instance = nullptr;
}

void RewardedVideo::Awake() { Instance = this; }

void RewardedVideo::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RewardedVideo::Play(bool getcoin, const std::string& name) {
    if (!AdUtility::IsAd()) return;
    // True lets the request go on; false ends it here through NoAdCallback, which needs the
    // handler registered beforehand.
    if (!AdUtility::isBeyondMaxCurDay()) {
        NoAdCallback();
        return;
    }
    const ScreenRoutes& routes = ReceiverState::routes;
    if (routes.rewardDialogLottery) routes.rewardDialogLottery(name == "lottery");
    // Only a request without coin reward is answered "error" by the timeout;
    // a marker left by an earlier request must not make a coin request fail.
    adIndex = getcoin ? -1 : 0;
    AdUtility::playRewardedVideo(getcoin);
}

// `action` stays registered for OnReward. With the countdown stopped, a video that runs longer
// than ten seconds is not answered "error" while it plays.
void RewardedVideo::HideProgress() {
    StopTimeout();
    panels_.HideLoading();
}

void RewardedVideo::InitActon(Handler handler) {
    action = std::move(handler);
    panels_.ShowLoading();
    // The old countdown goes before the new one starts, so a single one runs, counted from this
    // call and not from Play.
    StopTimeout();
    timeout_ = StartCoroutine(Timeout());
}

void RewardedVideo::StopTimeout() {
    if (timeout_ != 0) StopCoroutine(timeout_);
    timeout_ = 0;
}

engine::Task RewardedVideo::Timeout() {
    for (int i = 0; i < kTimeoutSteps; ++i) co_await engine::WaitSeconds(1.0);
    // Cleared before the handler runs: if the handler registers a new request, StopTimeout must
    // not stop the coroutine that is calling it.
    timeout_ = 0;
    if (adIndex == 0 && action) {
        Handler handler = action;  // kept: a late result may still answer it
        handler("error");
    }
    panels_.ShowTip(panels_.PlayerText("receiver.networkTip"));
    adIndex = -1;
    panels_.HideLoading();
    AdUtility::SendMesToAndriod("stopPlayAd");
}

void RewardedVideo::NoAdCallback() {
    Handler handler = std::exchange(action, nullptr);
    StopTimeout();
    panels_.HideLoading();
    panels_.ShowTip(panels_.PlayerText("receiver.noAdTip"));
    // Called last, because a handler that starts another request shows the loading panel again,
    // and hiding it afterwards would undo that.
    if (handler) handler("NoAd");
}

void RewardedVideo::OnReward(const std::string& result) {
    if (!isReward.TryTake()) return;
    // An earlier hold still running could release the lock too soon for the result just taken, so
    // it is replaced by a fresh one.
    if (guard_ != 0) StopCoroutine(guard_);
    guard_ = StartCoroutine(isReward.HoldFor(kResultGuardSeconds));
    StopTimeout();
    panels_.HideLoading();

    // Emptied before any answer, so the handler can register its next request from inside the
    // call.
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
            panels_.ShowTip(panels_.PlayerText("receiver.networkTip"));
            break;
        case VideoResult::Coins:
            // The whole text is "coins,price,tomorrow".
            reports_.AddAdCount();
            TakeCoinResult(result, handler);
            break;
        case VideoResult::PlainVideo: {
            std::string_view second = CallbackPart(result, 1);
            // For "-2,0" the second part is "0" and the video counts as watched; for "-2,-1" it
            // holds no "0", so the next branch answers "Error".
            if (Contains(second, "0")) {
                reports_.AddAdCount();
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

bool RewardedVideo::TakeCoinResult(std::string_view text, const Handler& handler) {
    std::optional<double> coins = ParseCallbackNumber(CallbackPart(text, 0));
    panels_.HideLoading();
    // FromUnits serves only as a test here, its converted value being dropped; an amount it
    // refuses is treated like one that did not parse.
    if (coins && !Money::FromUnits(*coins, "the host's coin reward")) coins.reset();
    if (!coins || *coins < 0.0) {
        // Never show or grant an amount the host did not state.
        engine::Log::Warning("host coin result is not 'coins,price,tomorrow': '" + ShortenedForLog(text) + "'");
        if (handler) handler("Error");
        panels_.ShowTip(panels_.PlayerText("receiver.networkTip"));
        return false;
    }
    // For "120,0.5,30" the dialog gets 120 coins with their cash value, price 0.5 and 30 for
    // tomorrow. Only the coins are required: a price or tomorrow part that does not parse becomes
    // 0.
    RewardAmounts amounts;
    amounts.coins = *coins;
    ReceiverState::coinCount = *coins;
    amounts.cash = CoinsToCash(*coins);
    amounts.price = ParseCallbackNumber(CallbackPart(text, 1)).value_or(0.0);
    const std::optional<double> tomorrow = ParseCallbackNumber(CallbackPart(text, 2));
    amounts.tomorrow = tomorrow && Money::FromUnits(*tomorrow, "the host's coins for tomorrow") ? *tomorrow : 0.0;
    const ScreenRoutes& routes = ReceiverState::routes;
    Forward("the savings dialog", routes.refreshSavingsDialog);
    // The dialog has its amounts before the requesting screen shows it on "suss";
    // with no screen waiting (the host's own reward dialogs) it shows itself.
    Forward("the reward dialog", routes.openRewardDialog, std::optional<RewardAmounts>(amounts));
    if (handler) {
        handler("suss");
    } else {
        routes.ShowCoinReward();
    }
    Forward("the install panel", routes.stopInstallActive);
    return true;
}

void RewardedVideo::onCoinCallBack(const std::string& coinsPriceTomorrow) {
    // The exchange empties `action` here because TakeCoinResult only borrows the handler and does
    // not clear it.
    TakeCoinResult(coinsPriceTomorrow, std::exchange(action, nullptr));
}

void RewardedVideo::onVideoCoinsCallBack(const std::string& text) {
    panels_.HideLoading();
    // "start" is not a result, so the handler stays registered; other text is passed to it
    // unchanged.
    if (text == "start") return;
    Handler handler = std::exchange(action, nullptr);
    if (handler) handler(text);
}
