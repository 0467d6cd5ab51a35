// The countdown of the envelope buttons (the rain's and the online
// envelope's): whole seconds, labelled with the second that is passing, so a
// start at 300 s reads "5:00" through its first second, then "4:59", …,
// "0:00", and then it has run out.
#pragma once

#include <string>

class EnvelopeCountdown {
public:
    enum class Step { None, Second, Ended };

    float GameTime = 0.0f;  // seconds left
    double timer = 0.0;     // time within the current second
    bool isStartTime = false;

    void Start(int seconds);
    void Stop();
    // One frame: Second when a whole second passed, Ended when it ran out this frame.
    Step Tick(float dt);
    // "5:00"; empty before a start and after a stop, "0:00" once it ran out.
    const std::string& Label() const { return label_; }
    // The whole seconds left, as stored.
    int Seconds() const;

private:
    std::string label_;
};
