// The one receiver of the host app's callbacks (object name "AndroidCallBack").
// It decides cash mode at start, keeps the pending rewarded-video request and
// its result handler (with a 3 s guard against a repeated result and a 10 s
// timeout), shows the loading panel and the tip window, counts videos and play
// time for the activation reports, runs the floating bubble, and forwards
// balance and reward callbacks to the screens that own them (ScreenRoutes).
//
// Rewarded videos: a screen calls InitActon(handler), then
// AdUtility::playRewardedVideo; the handler later gets "suss", "NoAd",
// "error" or "Error". Only "suss" grants what the screen offered.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "host/ActivationReports.h"
#include "host/HostCallbacks.h"
#include "host/ScreenRoutes.h"
#include "host/TipCatalogue.h"

namespace engine {
class PrefStore;
class Text;
}

class AndroidCallBack : public engine::Component {
public:
    static constexpr const char* kObjectName = "AndroidCallBack";
    static inline AndroidCallBack* Instance = nullptr;

    // Scene settings: the component's layout fields.
    struct Settings {
        bool isRelease = false;          // false: cash mode without asking the host
        std::string language = "English";  // build flavour of the scene
        float rate = 0.1f;               // coins per unit of cash
        int adCount = 0;
        float gameTime = 0.0f;
        bool isAll = false;
        bool isHours = false;
        int coinCount = 0;               // handed to the treasure chest
        // Nodes, as paths from the receiver's node.
        std::string loadingPanel = "LoadingPanel";
        std::string loadingLabel = "LoadingPanel/Box/Label";
        std::string loadingSpinner = "LoadingPanel/Box/Spinner";
        std::string tipWindow = "TipWindow";
        std::string tipText = "TipWindow/Text";
        std::string bubbleParent = "BubbleParent";
        std::string bubbleTemplate = "Prefab/QiPao";  // a layout

        static Settings FromLayout(const nlohmann::json& fields);
    };

    AndroidCallBack();
    explicit AndroidCallBack(Settings settings);
    ~AndroidCallBack() override;

    // Process-wide state, read by many screens, with the values a new process
    // starts with, so that a reset is one assignment. The fields below are its names.
    struct State {
        std::string language = "English";
        float rate = 0.1f;
        bool isIbu = false;       // cash mode
        bool showUserId = false;  // the settings screen shows the account id
        int modularType = 0;      // which feature asked for the reward dialog
        bool isDouble = false;
        bool isBack = false;
        int loginCount = 0;
        double a = 0.0, b = 0.0, c = 0.0;  // money, coins, tomorrow of the last reward dialog
        int currentImp = 0, currentClick = 0, currentAmount = 0;
        std::string oldGold2, newGoldTxt, newGoldTxt2;
        float oldCoin = 0.0f;
        // The board's next level after the host's level reward ("added,total").
        std::function<void(double added, double total)> onLevelReward;
        // The other screens the callbacks reach.
        ScreenRoutes routes;
    };
    static State state;

    static inline std::string& language = state.language;
    static inline float& rate = state.rate;
    static inline bool& isIbu = state.isIbu;
    static inline bool& showUserId = state.showUserId;
    static inline int& modularType = state.modularType;
    static inline bool& isDouble = state.isDouble;
    static inline bool& isBack = state.isBack;
    static inline int& loginCount = state.loginCount;
    static inline double& a = state.a;
    static inline double& b = state.b;
    static inline double& c = state.c;
    static inline int& currentImp = state.currentImp;
    static inline int& currentClick = state.currentClick;
    static inline int& currentAmount = state.currentAmount;
    static inline std::string& oldGold2 = state.oldGold2;
    static inline std::string& newGoldTxt = state.newGoldTxt;
    static inline std::string& newGoldTxt2 = state.newGoldTxt2;
    static inline float& oldCoin = state.oldCoin;
    static inline std::function<void(double added, double total)>& onLevelReward = state.onLevelReward;
    static inline ScreenRoutes& routes = state.routes;

    // Back to the values a new process starts with.
    static void ResetToInitial();

    // Scene settings of this receiver.
    const Settings& GetSettings() const { return settings_; }
    int CoinCount() const { return settings_.coinCount; }

    // Pending rewarded-video request.
    using Handler = std::function<void(const std::string&)>;
    Handler action;
    int adIndex = -1;      // 0 while a request without coin reward is pending
    bool isReward = false;  // result guard: set for 3 s after a result was taken
    bool canclickQP = true;  // the floating bubble takes a tap

    // Asked of the host on every read.
    static std::string MoneyType();
    static std::string NumCount();

    // Registers the result handler of the next rewarded video, shows the
    // loading panel and starts the 10 s timeout.
    void InitActon(Handler handler);
    // No video available: the handler gets "NoAd"; the no-video tip shows.
    void NoAdCallback();
    // Shows `content` in the tip window for 2 s, in the player's language when the tip catalogue knows it.
    void ShowTip(const std::string& content);
    // The text the tip window shows now; empty when it is hidden.
    std::string ShownTip() const;
    void InitReward();
    void SaveReward(double money, double coins, double tomorrow);
    // The "reportBundle" record: {"level":..,"score":..,"allscore":..,"pass":..}, compact.
    static std::string GetJson(int level, int score, int allscore, int pass);

    // Host callbacks (also reachable through HostCallbacks by these names).
    void OnReward(const std::string& result, const std::string& extra);  // the video result
    void OnReward(const std::string& addedAndTotal);                      // the level reward
    void onCoinCallBack(const std::string& coinsPriceTomorrow);
    void onVideoCoinsCallBack(const std::string& text);
    void OnApplyCoinPoolCallback();
    void ChangeIbu(const std::string& symbol);
    void HaveCompletedTX();
    void ShowProgress();
    void PlayVideoEvent();
    void HideProgress();
    void InsQiPao();
    void Load();
    void AddAdCount();
    void SaveTime();
    void SaveCPM(const std::string& coins, const std::string& price);
    void Quit();

    // Preference-backed properties.
    float myMoney() const;
    bool shouldShowTXTip() const;
    std::string withdrawlNum() const;
    bool haveTxCompleted() const;
    bool shoutiHaveTxCompleted() const;

    // For the driver and tests.
    bool LoadingShown() const;
    bool TipShown() const;
    std::string TipText() const;
    engine::Node* Bubble() const { return bubble_.Get(); }
    const ActivationReports* Reports() const { return reports_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterCallbacks(HostCallbacks& callbacks);
    void ShowLoading();
    void HideLoading();
    void StopTimeout();
    engine::Task Timeout();
    engine::Task ReleaseResultGuard();
    engine::Task HideTipLater();
    engine::Task CountPlayTime();
    engine::Task WaitForBubble();
    engine::Task DriftBubble();
    engine::Task ReopenBubble();
    // A coin result: "coins,price,tomorrow". False (and logged) when the coins are not a number of zero or more.
    bool TakeCoinResult(std::string_view text, const Handler& handler);
    void RequestTrafficVideo(const std::string& placement);
    void TapBubble();
    engine::PrefStore& Prefs() const;

    Settings settings_;
    std::unique_ptr<ActivationReports> reports_;
    TipCatalogue tips_;
    engine::NodeRef loadingPanel_, loadingLabel_, loadingSpinner_, tipWindow_, tipText_, bubbleParent_, bubble_;
    engine::TweenHandle spin_;
    engine::CoroutineId timeout_ = 0;
    engine::CoroutineId guard_ = 0;
    engine::CoroutineId playTime_ = 0;
    engine::CoroutineId bubbleWait_ = 0;
    engine::CoroutineId drift_ = 0;
    bool registered_ = false;
};

// Defined after the class: State's member initialisers are complete only there.
inline AndroidCallBack::State AndroidCallBack::state;
