// The one receiver of the host app's callbacks (object name "AndroidCallBack").
// It decides cash mode at start and dispatches the host's callbacks: video
// results to its rewarded-video flow (RewardedVideo), the bubble's to the
// floating bubble (FloatingBubble), balance and reward callbacks to the
// screens that own them (ScreenRoutes); withdrawal answers reach its request
// book (WithdrawalRequests); it counts videos and play time for
// the activation reports. Its panels (HostPanels) show the loading state and
// tips. Its process-wide state is ReceiverState's.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "host/ActivationReports.h"
#include "host/FloatingBubble.h"
#include "host/HostCallbacks.h"
#include "host/HostPanels.h"
#include "host/ReceiverState.h"
#include "host/RewardedVideo.h"
#include "host/VideoRequest.h"
#include "host/WithdrawalRequests.h"

namespace engine {
class PrefStore;
}

class AndroidCallBack : public engine::Component, public ReceiverState {
public:
    static inline AndroidCallBack* Instance = nullptr;

    // Scene settings: the component's layout fields.
    struct Settings {
        bool isRelease = false;          // false: cash mode without asking the host
        Language language = Language::English;  // build flavour of the scene ("language": "Arab", ...)
        float rate = 0.1f;               // coins per unit of cash
        int adCount = 0;
        float gameTime = 0.0f;
        bool isAll = false;
        bool isHours = false;
        HostPanels::Paths panels;
        FloatingBubble::Settings bubble;

        static Settings FromLayout(const nlohmann::json& fields);
    };

    AndroidCallBack();
    explicit AndroidCallBack(Settings settings);
    ~AndroidCallBack() override;

    // Scene settings of this receiver.
    const Settings& GetSettings() const { return settings_; }

    // Its parts (made when it wakes).
    RewardedVideo& Video() const { return *video_; }
    HostPanels& Panels() const { return *panels_; }
    FloatingBubble& Bubble() const { return *bubble_; }
    WithdrawalRequests& Withdrawals() const { return *withdrawals_; }

    // The rewarded-video flow's entry points, as screens name them.
    void InitActon(RewardedVideo::Handler handler) { video_->InitActon(std::move(handler)); }
    void ShowTip(const std::string& content) { panels_->ShowTip(content); }
    std::string ShownTip() const { return panels_->ShownTip(); }

    static void InitReward();
    static void SaveReward(double money, double coins, double tomorrow);
    // The board's balance texts after a coin flight, from the host's balance:
    // newGoldTxt the coins, newGoldTxt2 the symbol, a space and their cash value.
    static void FreshBalanceTexts();
    // The "reportBundle" record: {"level":..,"score":..,"allscore":..,"pass":..}, compact.
    static std::string GetJson(int level, int score, int allscore, int pass);

    // Host callbacks (also reachable through HostCallbacks by these names).
    void OnReward(const std::string& addedAndTotal);  // the level reward
    void OnApplyCoinPoolCallback();
    // Asks the host for the balance and shows it in the board's money texts.
    void SetCoins();
    void ChangeIbu(const std::string& symbol);
    void HaveCompletedTX();
    void ShowProgress();
    void PlayVideoEvent();
    // The host's traffic video for `placement` (host/TrafficVideo).
    void RequestTrafficVideo(const std::string& placement);
    void AddAdCount();
    void SaveTime();
    void SaveCPM(const std::string& coins, const std::string& price);
    void Quit();

    // Preference-backed properties.
    float myMoney() const;
    void SetMyMoney(float cash);
    bool shouldShowTXTip() const;
    std::string withdrawlNum() const;
    bool haveTxCompleted() const;
    bool shoutiHaveTxCompleted() const;

    // For the driver and tests.
    const ActivationReports* Reports() const { return reports_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterCallbacks(HostCallbacks& callbacks);
    engine::Task CountPlayTime();
    engine::PrefStore& Prefs() const;

    Settings settings_;
    std::unique_ptr<ActivationReports> reports_;
    HostPanels* panels_ = nullptr;
    RewardedVideo* video_ = nullptr;
    FloatingBubble* bubble_ = nullptr;
    WithdrawalRequests* withdrawals_ = nullptr;
    VideoRequest trafficVideo_{VideoRequest::Flow::Receiver};
    engine::CoroutineId playTime_ = 0;
    bool registered_ = false;
};
