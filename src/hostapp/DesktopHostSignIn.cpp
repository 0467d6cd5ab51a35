// The desktop host app's side of the daily sign-in board: it pays the coins
// the board showed for its video, and starts the board's daily check after
// the splash, once the board is there to hear it.
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "host/CallbackText.h"
#include "host/HostCallbacks.h"
#include "hostapp/DesktopHost.h"
#include "hostapp/HostStage.h"

namespace {
constexpr int kMostCoins = 100000000;
}

void DesktopHost::OfferCoins(const std::string& text) {
    std::optional<double> coins = ParseCallbackNumber(text);
    if (!coins || *coins < 0.0 || *coins != std::floor(*coins) || *coins > kMostCoins) {
        engine::Log::Warning("the desktop host ignores an offer of '" + ShortenedForLog(text) + "' coins");
        offeredCoins_ = 0;
        return;
    }
    offeredCoins_ = static_cast<int>(*coins);
}

void DesktopHost::StartSignIn() {
    constexpr double kRetrySeconds = 0.5;
    // The board comes after the splash; a call before it would reach nothing.
    if (callbacks_ && !callbacks_->Has("SignInPanel", "onSplashClose")) {
        if (HostStage* stage = Stage()) stage->After(kRetrySeconds, [this] { StartSignIn(); });
        return;
    }
    Answer("SignInPanel", "onSplashClose", {""});
}
