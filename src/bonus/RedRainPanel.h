// The envelope rain: an opening picture for 2 s, the lead-in figures 3, 2, 1
// and "Go!", then for 5 s an envelope falls every 0.5 s (about ten a rain).
// Tapping them is decoration: it counts and grants nothing. 0.5 s after the
// last one the button's countdown restarts at 300 s and the rain asks for a
// video through its offer (the readiness check, "VideoCallback" by the
// panel's name); a watched one opens the plain envelope dialog, whose
// envelope is credited and saved at once. The panel closes after any answer;
// a rain cut short by a close gives the button its rain back.
#pragma once

#include <array>

#include "engine/scene/Task.h"
#include "views/Dialog.h"
#include "views/VideoOffer.h"

class RedRainPanel : public Dialog {
public:
    static constexpr const char* kName = "RedRainPanel";
    static constexpr const char* kRainPath = "Rain";
    static constexpr const char* kStartPath = "Start";
    // The lead-in figures "1", "2", "3", "Go!", shown in the order 2, 1, 0, 3.
    static constexpr std::array<const char*, 4> kNumbers{"Numbers/N0", "Numbers/N1", "Numbers/N2", "Numbers/N3"};
    static constexpr const char* kItemLayout = "Prefab/Bonus/RedItem";
    static constexpr double kRainSeconds = 5.0;
    static constexpr double kSpawnGap = 0.5;
    static constexpr float kSpawnY = 1200.0f;
    static constexpr int kSpawnHalfWidth = 470;
    static inline RedRainPanel* Instance = nullptr;

    RedRainPanel() { Instance = this; }
    ~RedRainPanel() override;

    // A rain of the shown panel is under way, from its start to its video.
    static bool Raining();
    void StartHbRain();
    void ShowGG();
    // The envelopes made by the current or last rain.
    int Spawned() const { return spawned_; }

    bool isStart = false;  // envelopes are falling
    double time = 0.0;
    bool isIns = false;  // spawning has ended
    int addnoAD = 0;

protected:
    void Awake() override;
    void OnOpened() override;
    void OnHidden() override;
    void OnFrame(float dt) override;

private:
    engine::Task Load();
    engine::Task EndRain();
    engine::Task AskAgain();
    void Spawn();
    void ClearRain();
    void VideoDone(VideoOutcome outcome);
    void OpenNextPanel();

    bool raining_ = false;     // started and its video not yet asked for
    bool videoAsked_ = false;  // its video was asked for and has not been answered
    int spawned_ = 0;
    VideoOffer video_{*this, VideoOffer::Flow::Callback};
};
