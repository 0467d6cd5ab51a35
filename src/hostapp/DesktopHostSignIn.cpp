// The desktop host app's side of the daily sign-in board: it pays the coins
// the board showed for its video, and starts the board's daily check after
// the splash, once the board is there to hear it.
#include <optional>

#include "engine/core/Log.h"
#include "host/CallbackText.h"
#include "hostapp/DesktopHost.h"

namespace {
constexpr int kMostCoins = 100000000;
}

void DesktopHost::OfferCoins(const std::string& text) {
    const std::optional<int> coins = ParseCallbackCount(text, kMostCoins);
    if (!coins) engine::Log::Warning("the desktop host ignores an offer of '" + ShortenedForLog(text) + "' coins");
    offeredCoins_ = coins.value_or(0);
}

void DesktopHost::StartSignIn() {
    WhenHeard("SignInPanel", "onSplashClose", [this] { Answer("SignInPanel", "onSplashClose", {""}); });
}
