/*
 * Adds the rain to a countdown envelope: a press opens the rain's dialog, and a stored count keeps
 * it to one rain per countdown. The count goes back to zero when a new day comes, the countdown
 * ends or a rain is cut short. The host's video success also starts a rain, but passes by that
 * count.
 */
#include "bonus/HbBtn.h"

#include "bonus/RedRainPanel.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "host/PrefKeys.h"
#include "views/GameService.h"

HbBtn::HbBtn() : CountdownEnvelope(PrefKey::Day, PrefKey::GameTime, "envelope rain") {}

HbBtn::~HbBtn() {
    if (instance == this) instance = nullptr;
}

void HbBtn::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HbBtn::Awake() {
    instance = this;
    subscriptions_.Add(kName, "VideoCallback", [this](const HostCallbacks::Args& args) { VideoCallback(args[0]); });
    Restore();
    // With no stored day the count is not read from the store and stays at its initial 0.
    if (day == 0) {
        // A first start is ready at once; the server's day is stored when it comes.
        isNoAD = true;
        return;
    }
    clickCount = GetServices().Prefs().GetInt(PrefKey::ClickCount, 0);
}

void HbBtn::NewDay(engine::PrefStore& prefs) {
    clickCount = 0;
    isNoAD = true;
    prefs.SetInt(PrefKey::HBRain, 0);
    prefs.SetInt(PrefKey::ClickCount, 0);
}

void HbBtn::CountdownEnded(engine::PrefStore& prefs) {
    // Stored with the end of the countdown: a relaunch finds the button ready.
    clickCount = 0;
    prefs.SetInt(PrefKey::ClickCount, 0);
}

void HbBtn::StartHbRainEvent() {
    if (!isStart) {
        GameService::ShowTip("倒计时未结束");
        return;
    }
    // The count rises only when the rain's panel was really found, so a dialog that fails to open
    // does not use up the rain. At 1 a further press starts nothing and stores 1 again.
    if (clickCount <= 0 && StartRain()) ++clickCount;
    GetServices().Prefs().SetInt(PrefKey::ClickCount, clickCount);
}

bool HbBtn::StartRain() {
    engine::Node* node = GameService::OpenDialog(RedRainPanel::kName);
    auto* panel = node ? node->GetComponent<RedRainPanel>() : nullptr;
    if (!panel) return false;
    panel->StartHbRain();
    return true;
}

void HbBtn::VideoCallback(const std::string& str) {
    if (str != "suss") return;
    if (RedRainPanel::Raining()) {
        engine::Log::Info("envelope rain: a rain is falling; the host's success starts no other");
        return;
    }
    StartRain();
}

void HbBtn::RainCut() {
    clickCount = 0;
    GetServices().Prefs().SetInt(PrefKey::ClickCount, clickCount);
}
