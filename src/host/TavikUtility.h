// A few more host-side helpers of the game.
#pragma once

#include <string>

class TavikUtility {
public:
    // Set when the scene root is created; screens check it before showing or closing an ad.
    static inline bool isAd = false;
    // The currency symbol the host reports.
    static std::string GetFIl();
    // The vibration request of a popped piece; the host has no vibration call.
    static void SendShakeEvent(const std::string&) {}
};
