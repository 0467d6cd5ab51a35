// The rewarded-video flow of the callback receiver. A screen registers the
// result handler of its request (InitActon) and asks for the video (Play);
// the loading panel shows until the host's result arrives or 10 s pass. The
// handler then gets "suss", "NoAd", "error" or "Error"; only "suss" grants
// what the screen offered. A second result within 3 s is ignored.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/PressLock.h"

class ActivationReports;
class HostPanels;

class RewardedVideo : public engine::Component {
public:
    static inline RewardedVideo* Instance = nullptr;
    RewardedVideo(HostPanels& panels, ActivationReports& reports) : panels_(panels), reports_(reports) {}
    ~RewardedVideo() override;

    using Handler = std::function<void(const std::string&)>;
    Handler action;
    int adIndex = -1;       // 0 while a request without coin reward is pending
    engine::PressLock isReward;  // result guard: held for 3 s after a result was taken

    // Registers the result handler of the next rewarded video, shows the
    // loading panel and starts the 10 s timeout.
    void InitActon(Handler handler);
    // Requests a rewarded video for the placement `name`; with none ready the
    // handler gets "NoAd" at once.
    void Play(bool getcoin, const std::string& name);
    // No video available: the handler gets "NoAd"; the no-video tip shows.
    void NoAdCallback();
    // The host's result: "-1…" failed, "-2,0" watched, "-2,-1" failed, or a coin
    // result "coins,price,tomorrow"; anything else is logged and fails.
    void OnReward(const std::string& result);
    void onCoinCallBack(const std::string& coinsPriceTomorrow);
    void onVideoCoinsCallBack(const std::string& text);
    // The host's player is up: the request stands, the loading panel goes.
    void HideProgress();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopTimeout();
    engine::Task Timeout();
    // A coin result: "coins,price,tomorrow". False (and logged) when the coins are not a number of zero or more.
    bool TakeCoinResult(std::string_view text, const Handler& handler);

    HostPanels& panels_;
    ActivationReports& reports_;
    engine::CoroutineId timeout_ = 0;
    engine::CoroutineId guard_ = 0;
};
