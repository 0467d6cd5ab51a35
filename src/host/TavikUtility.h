// A few more host-side helpers of the game.
#pragma once

#include <functional>
#include <string>

namespace engine {
class PrefStore;
}

class TavikUtility {
public:
    // Whether the game scene shows ads: set when its root is created (not
    // before, at the splash). Screens check it before showing or closing an ad
    // or asking for a video, the board before vibrating, the cash screen for
    // its first tier.
    static inline bool adsEnabled = false;
    // The currency symbol the host reports.
    static std::string GetFIl();
    // The new-day test of ServerTime::IsNewDay: `done` gets true on the first
    // answer of each server day for `name`, false otherwise, in a later frame.
    static void GetServerTime(engine::PrefStore& prefs, const std::string& name, std::function<void(bool)> done);
    // The vibration request of a popped piece; the host has no vibration call.
    static void SendShakeEvent(const std::string&) {}
};
