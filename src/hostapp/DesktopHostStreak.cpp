// The desktop host app's side of the login streak: after the splash it tells
// the panel that nothing is claimable today, since this host pays no streak
// claim; a call before the board exists would be lost, so it waits for it.
// It keeps the count the game tells it and adds the streak's bonus to every
// coin reward it pays (each one opens the game's reward dialog, which marks it).
#include <cmath>

#include "engine/core/Log.h"
#include "host/CallbackText.h"
#include "host/HostCallbacks.h"
#include "host/LoginStreakBonus.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostStage.h"

void DesktopHost::SendLoginStreakStart() {
    constexpr double kRetrySeconds = 0.5;
    if (callbacks_ && !callbacks_->Has("NewSignPanel", "onSplashClose")) {
        if (HostStage* stage = Stage()) stage->After(kRetrySeconds, [this] { SendLoginStreakStart(); });
        return;
    }
    Answer("NewSignPanel", "onSplashClose", {"false", "0"});
}

bool DesktopHost::StoreLoginCount(const std::string& text) {
    constexpr double kMostDays = 1.0e6;
    const std::optional<double> count = ParseCallbackNumber(text);
    if (!count || *count < 0.0 || *count != std::floor(*count) || *count > kMostDays) {
        // No bonus on a count it cannot trust, and the game is told so: its dialog marks none.
        engine::Log::Warning("the desktop host ignores a login count of '" + ShortenedForLog(text) +
                             "': its rewards carry no streak bonus");
        account_.SetLoginCount(0);
        return false;
    }
    account_.SetLoginCount(static_cast<int>(*count));
    return true;
}

int DesktopHost::WithStreakBonus(int coins) const {
    return RewardTexts::WithBonus(coins, account_.LoginCount());
}
