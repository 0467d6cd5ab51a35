// What the envelope buttons share (the rain's and the online envelope's): a
// countdown that survives restarts (its seconds left written once a second
// and when the game pauses), a daily reset by the server's day (asked once,
// when the button's entry first shows; the day kept as a whole date), and
// what the entry in the bonus hub shows of it. It lives on a node of the
// board that is always active, so it counts while its entry is hidden.
#pragma once

#include <string>

#include "bonus/EnvelopeCountdown.h"
#include "engine/scene/Component.h"

namespace engine {
class PrefStore;
}

class CountdownEnvelope : public engine::Component {
public:
    EnvelopeCountdown countdown;
    int day = 0;  // the whole date of the last daily reset, once the server told it
    bool isStart = false;  // the countdown has run out: a press gives what the feature gives

    // The entry is shown (the online envelope hides for the rest of the day after its sixth use).
    virtual bool Offered() const { return true; }
    bool Ready() const { return isStart; }
    // "4:59" while counting.
    const std::string& TimeLabel() const { return countdown.Label(); }
    virtual void StartHbRainEvent() = 0;
    // Counts down from `time`; the button is not ready meanwhile.
    void StartTime(int time);
    // Asks the server's day once: its daily reset comes with the answer.
    void AskDay();
    // The server's day came (a whole date; 0 is none): the first ever is stored, a new one resets the button.
    void TakeServerDay(int today);

protected:
    CountdownEnvelope(const char* dayKey, const char* timeKey, std::string feature)
        : dayKey_(dayKey), timeKey_(timeKey), feature_(std::move(feature)) {}

    // Reads the day and the countdown as the last run left them.
    void Restore();
    // A new day's reset, written in the batch that stores the day.
    virtual void NewDay(engine::PrefStore& prefs) = 0;
    // The countdown ran out, written in the batch that stores it so.
    virtual void CountdownEnded(engine::PrefStore& /*prefs*/) {}

    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;

private:
    const char* dayKey_;
    const char* timeKey_;
    std::string feature_;
    bool dayAsked_ = false;
};
