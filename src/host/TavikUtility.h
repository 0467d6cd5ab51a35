// A few more host-side helpers of the game.
#pragma once

#include <functional>
#include <string>

namespace engine {
class PrefStore;
}

class TavikUtility {
public:
    // Set when the scene root is created; screens check it before showing or closing an ad.
    static inline bool isAd = false;
    // The currency symbol the host reports.
    static std::string GetFIl();
    // The new-day test of ServerTime::IsNewDay: `done` gets true on the first
    // answer of each server day for `name`, false otherwise, in a later frame.
    static void GetServerTime(engine::PrefStore& prefs, const std::string& name, std::function<void(bool)> done);
    // The vibration request of a popped piece; the host has no vibration call.
    static void SendShakeEvent(const std::string&) {}
};
