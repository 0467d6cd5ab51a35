// Where host callbacks reach screens that are built elsewhere: the reward
// dialog, the withdrawal screen, the savings dialog, the install panel, the
// overlay, the marquee, the coin flight and the board's cash layout. A screen fills in its
// entries when it is created and empties them when it goes; an empty entry
// means the screen does not exist yet, and the callback is logged instead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"

// What a reward result carries to the reward dialog.
struct RewardAmounts {
    double coins = 0.0;
    double cash = 0.0;      // coins / AndroidCallBack::rate
    double tomorrow = 0.0;  // coins waiting for tomorrow
    double price = 0.0;     // the host's revenue figure of the video
};

// A coin animation: a number rolling from `from` to `to`.
struct CoinFlight {
    enum class Place { BesideRewardDialog, ScreenRoot };
    Place place = Place::ScreenRoot;
    double from = 0.0;
    double to = 0.0;
    std::string startText;  // the count label's text before the count; empty: its start value
    std::string endText;
    bool mirrored = false;
};

struct ScreenRoutes {
    // The reward dialog: with the host's amounts, or (nullopt) for a placement that has none.
    std::function<void(const std::optional<RewardAmounts>&)> openRewardDialog;
    // The reward dialog's lottery flag, set before each rewarded video.
    std::function<void(bool)> rewardDialogLottery;
    // The first withdrawal is done: the reward dialog hides its withdrawal part;
    // the board hides its first-withdrawal button and shows its traffic-video button.
    std::function<void()> firstWithdrawalDone;
    std::function<void()> boardFirstWithdrawal;
    std::function<void()> refreshSavingsDialog;
    std::function<void()> stopInstallActive;
    // The withdrawal screen's task data, and its money texts (cash, coins, savings) brought up to date.
    std::function<void(const std::string&)> withdrawalTask;
    std::function<void()> cashScreenMoney;
    // The overlay's UpdateBalance, FreshMoneyTxt, ChangeLogo, GetAnnouncements and CupFlyAnim, by method name.
    std::function<void(const std::string& method, const std::string& text)> overlay;
    // The withdrawal feed's marquee: a host announcement to tell.
    std::function<void(const std::string&)> marquee;
    // The overlay takes taps again after the level reward.
    std::function<void()> allowOverlayTaps;
    std::function<void(const CoinFlight&)> coinFlight;
    // The board rebuilds its cash layout.
    std::function<void()> boardChangeIbu;
    // The board shows the envelope balance anew (a withdrawal took from it).
    std::function<void()> boardEnvelopeBalance;
    // The board's money texts: the coin balance and its cash value.
    std::function<void(const std::string& coins, const std::string& cash)> boardMoney;
    // The prop stock changed outside the board: it shows the counts and re-checks its buttons.
    std::function<void()> propCountsChanged;
    // Ends the application.
    std::function<void()> quit;

    // The reward dialog for a watched video with coin reward: the host's coin result fills it.
    void ShowCoinReward() const;
};

// Calls a screen's route, or says that the screen is not there to take it.
template <class Route, class... Args>
void Forward(const char* what, const Route& route, Args&&... args) {
    if (route) {
        route(std::forward<Args>(args)...);
    } else {
        engine::Log::Info(std::string("host callback for ") + what + ": that screen is not in the game yet");
    }
}

inline void ScreenRoutes::ShowCoinReward() const {
    Forward("the reward dialog", openRewardDialog, std::optional<RewardAmounts>());
}
