/*
 * Keeps two counters, videos and seconds, and sends a report when one reaches its target. The
 * running count has its own stored key, and a second key set to 1 marks that counter as done. With
 * isAll set, the two methods read each other's done key, so whichever finishes later sends the
 * joint event. SaveCPM is independent of both and works from a table of thresholds.
 */
#include "host/ActivationReports.h"

#include <string>

#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/PrefKeys.h"

namespace {

struct CpmRule {
    double coins;
    double price;
    const char* event;
    const char* key;
};

// SaveCPM takes the first unsent row that matches, so the order here is the order of sending.
constexpr CpmRule kCpmRules[] = {
    {5000, 3.0, "6h5000d_1imp3cpm", PrefKey::CpmReport_1},
    {10000, 3.5, "6h10000d_1imp3.5cpm", PrefKey::CpmReport_2},
    {10000, 4.0, "6h10000d_1imp4cpm", PrefKey::CpmReport_3},
    {12000, 4.0, "6h12000d_1imp4cpm", PrefKey::CpmReport_4},
    {15000, 4.5, "6h15000d_1imp4cpm", PrefKey::CpmReport_5},
};

}  // namespace

ActivationReports::ActivationReports(Settings settings, engine::PrefStore& prefs)
    : settings_(settings),
      prefs_(prefs),
      // The counters go on where an earlier run left them.
      saveAd_(prefs.GetInt(PrefKey::OcAdCount, 0)),
      time_(prefs.GetFloat(PrefKey::OcTimeGame, 0.0f)) {}

void ActivationReports::AddAdCount() {
    if (prefs_.GetInt(PrefKey::AdCount_Oc, 0) == 1 || settings_.adCount == 0 || saveAd_ >= settings_.adCount) return;
    ++saveAd_;
    if (saveAd_ < settings_.adCount) {
        prefs_.SetInt(PrefKey::OcAdCount, saveAd_);
        return;
    }
    if (!settings_.isAll) {
        AdUtility::Report("adCount");
    } else if (prefs_.GetInt(PrefKey::GameTime_Oc, 0) == 1) {
        AdUtility::Report("gameTime_adCount");
    }
    // With adCount 3 the stored count stays at 2; this key marks the third video and ends the
    // counting in later runs.
    prefs_.SetInt(PrefKey::AdCount_Oc, 1);
}

bool ActivationReports::AddPlaySecond() {
    // Already reported in an earlier run: nothing more to count.
    if (prefs_.GetInt(PrefKey::GameTime_Oc, 0) == 1) return true;
    time_ += 1.0f;
    prefs_.SetFloat(PrefKey::OcTimeGame, time_);
    if (time_ >= settings_.gameTime) isStart_ = true;
    if (!isStart_) return false;
    if (!settings_.isAll) {
        AdUtility::Report("gameTime");
    } else if (prefs_.GetInt(PrefKey::AdCount_Oc, 0) == 1) {
        AdUtility::Report("gameTime_adCount");
    }
    prefs_.SetInt(PrefKey::GameTime_Oc, 1);
    return true;
}

void ActivationReports::SaveCPM(double coins, double price) {
    if (settings_.isHours) return;
    for (const CpmRule& rule : kCpmRules) {
        // Both limits are strict, and a call sends at most one event. A video of 13000 coins at
        // 4.2 sends the first row; three more such calls send the next three.
        if (coins > rule.coins && price > rule.price && prefs_.GetString(rule.key) != "true") {
            AdUtility::Report(rule.event);
            prefs_.SetString(rule.key, "true");
            return;
        }
    }
}
