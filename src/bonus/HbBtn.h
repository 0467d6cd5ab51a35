// The envelope rain's button. When its countdown has run out a press starts
// a rain (RedRainPanel), whose end restarts the countdown at 300 s and asks
// for the video whose "suss" opens the plain envelope dialog. One rain per
// countdown: the rains started since it ran out are stored ("ClickCount"),
// also when it runs out, so a relaunch on the same day finds the button as
// it was. Its countdown is "GameTime"; a new server day makes it ready.
#pragma once

#include <string>

#include "bonus/CountdownEnvelope.h"
#include "host/HostCallbacks.h"

class HbBtn : public CountdownEnvelope {
public:
    static constexpr const char* kName = "HbBtn";
    static constexpr int kRainWait = 300;
    static inline HbBtn* instance = nullptr;
    HbBtn();
    ~HbBtn() override;

    int clickCount = 0;  // rains started since the countdown ran out
    bool isNoAD = false;

    void StartHbRainEvent() override;
    // A host's "suss" by the button's name starts a rain.
    void VideoCallback(const std::string& str);
    // A rain closed before its end (the game paused) gives the rain back.
    void RainCut();

protected:
    void Awake() override;
    void OnDestroy() override;
    void NewDay(engine::PrefStore& prefs) override;
    void CountdownEnded(engine::PrefStore& prefs) override;

private:
    bool StartRain();

    HostSubscriptions subscriptions_;
};
