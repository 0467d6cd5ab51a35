/*
 * Holds the one shared state and passes the host's overlay texts on, keeping them while no overlay
 * route is set.
 */
#include "host/ReceiverState.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/text/StringTable.h"
#include "host/HostCall.h"

// Assigns into the same object, so the static references to its fields stay valid; the routes and
// the level callback are cleared too.
void ReceiverState::ResetToInitial() { state = State{}; }

void ReceiverState::UseLanguage(Language value, engine::StringTable& strings) {
    language = value;
    strings.SetLanguage(std::string(StringTableTag(value)));
}

void ReceiverState::ToOverlay(const std::string& method, const std::string& text) {
    const bool logo = method == "ChangeLogo";
    if (logo) state.overlayLogo = text;
    if (routes.overlay) {
        routes.overlay(method, text);
        return;
    }
    // One slot: a later announcement replaces an earlier one still waiting.
    if (!logo) state.waitingAnnouncement = text;
    engine::Log::Info("host callback " + method + " for the overlay: kept until the overlay starts");
}

void ReceiverState::OverlayStarted() {
    if (!routes.overlay) return;
    if (state.overlayLogo) routes.overlay("ChangeLogo", *state.overlayLogo);
    // Emptied before the call, so an overlay that starts again gets the logo but not this
    // announcement again.
    if (std::optional<std::string> announcement = std::exchange(state.waitingAnnouncement, std::nullopt)) {
        routes.overlay("GetAnnouncements", *announcement);
    }
}

std::string ReceiverState::MoneyType() { return HostCall::GetString("getMoneyUnit"); }

std::string ReceiverState::NumCount() {
    std::string pattern = HostCall::GetString("getNumberOfDigits");
    return pattern.empty() ? "0.00" : pattern;
}
