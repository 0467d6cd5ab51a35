// The desktop host app's side of the login streak: after the splash it tells
// the panel that nothing is claimable today, since this host pays no streak
// claim; a call before the board exists would be lost, so it waits for it.
// It keeps the count the game tells it and adds the streak's bonus to every
// coin reward it pays (each one opens the game's reward dialog, which marks it).

#include "engine/core/Log.h"
#include "host/CallbackText.h"
#include "host/LoginStreakBonus.h"
#include "hostapp/DesktopHost.h"

void DesktopHost::SendLoginStreakStart() {
    WhenHeard("NewSignPanel", "onSplashClose", [this] { Answer("NewSignPanel", "onSplashClose", {"false", "0"}); });
}

bool DesktopHost::StoreLoginCount(const std::string& text) {
    constexpr int kMostDays = 1000000;
    const std::optional<int> count = ParseCallbackCount(text, kMostDays);
    if (!count) {
        // No bonus on a count it cannot trust, and the game is told so: its dialog marks none.
        engine::Log::Warning("the desktop host ignores a login count of '" + ShortenedForLog(text) +
                             "': its rewards carry no streak bonus");
        account_.SetLoginCount(0);
        return false;
    }
    account_.SetLoginCount(*count);
    return true;
}

int DesktopHost::WithStreakBonus(int coins) const {
    return RewardTexts::WithBonus(coins, account_.LoginCount());
}
