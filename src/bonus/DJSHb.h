// The online countdown envelope: six envelopes a server day, each through
// the plain envelope dialog, with waits of 60, 300, 600, 600 and 900 s after
// the first five; the sixth hides the button for the rest of the day
// ("IsShow"), and a new server day offers it again ("IsShow" reset with the
// count). Its countdown is "OnlineHBDJSTime".
#pragma once

#include <array>
#include <string>

#include "bonus/CountdownEnvelope.h"

class DJSHb : public CountdownEnvelope {
public:
    static constexpr const char* kName = "DJSHb";
    static constexpr std::array<int, 5> times{60, 300, 600, 600, 900};
    static inline DJSHb* Istance = nullptr;
    DJSHb();
    ~DJSHb() override;

    int clickCountDJS = 0;  // stored and reset; nothing counts it
    int index = 0;          // waits started today, 0..5
    std::string isShow = "true";

    bool Offered() const override { return isShow != "false"; }
    void StartHbRainEvent() override;
    void OpenNextPanel();

protected:
    void Awake() override;
    void OnDestroy() override;
    void NewDay(engine::PrefStore& prefs) override;
};
