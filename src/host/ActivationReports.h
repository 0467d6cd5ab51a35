// The activation and revenue reports of the callback receiver: an event once
// the player has watched a number of rewarded videos, one once they have
// played a number of seconds (or a single one when both are required), and
// the revenue threshold events. Each is sent once; the store remembers what
// was sent and how far the counters got, across runs.
#pragma once

namespace engine {
class PrefStore;
}

class ActivationReports {
public:
    struct Settings {
        int adCount = 0;        // videos before the ad-count report; 0 switches it off
        float gameTime = 0.0f;  // seconds of play before the play-time report
        bool isAll = false;     // one report that needs both conditions
        bool isHours = false;   // switches the revenue reports off
    };

    ActivationReports(Settings settings, engine::PrefStore& prefs);

    // One rewarded video watched.
    void AddAdCount();
    // One second of play counted; true once the counter has stopped for good.
    bool AddPlaySecond();
    // A video's coins and revenue figure against the thresholds.
    void SaveCPM(double coins, double price);

    int SavedAds() const { return saveAd_; }
    float PlayedSeconds() const { return time_; }
    bool PlayTimeMet() const { return isStart_; }

private:
    Settings settings_;
    engine::PrefStore& prefs_;
    int saveAd_ = 0;
    float time_ = 0.0f;
    bool isStart_ = false;
};
