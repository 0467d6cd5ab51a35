// The desktop host app's side of the login streak: after the splash it tells
// the panel that nothing is claimable today, since this host pays no streak
// claim; a call before the board exists would be lost, so it waits for it.
#include "host/HostCallbacks.h"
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
