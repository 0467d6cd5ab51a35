/*
 * Tells the host the stored login count at once, then asks for the server's day and hands the
 * answer to the streak's panel to count.
 */
#include "bonus/LoginDayCounter.h"

#include <string>

#include "bonus/NewSignPanel.h"
#include "bonus/ServerDayAsk.h"
#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/NodePath.h"

void LoginDayCounter::Awake() {
    NewSignPanel::TellHost(GetServices().Prefs().GetInt(NewSignPanel::kCountKey));
    // The panel is looked up only when the answer comes.
    ServerDayAsk::Ask(*this, "login streak", [this](const std::string& date) {
        if (auto* panel = engine::ComponentFromOrLog<NewSignPanel>(GetNode(), kPanelPath, "the login streak's days")) {
            panel->CountLogin(date);
        }
    });
}
