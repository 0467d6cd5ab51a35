// The game's calls into the host app, by host method name. The "switched"
// forms send only while isAd is set (it always is); the others always send.
#pragma once

#include <string>
#include <string_view>

#include "host/HostBridge.h"

class AdUtility {
public:
    static inline bool isAd = true;

    // The bridge of the run (set by the app); calls without one are logged and dropped.
    static void SetBridge(HostBridge* bridge);
    static HostBridge* Bridge();

    // Call forms.
    static void AndriodMessage(std::string_view method, const HostArgs& args);
    static void AndriodMessage(std::string_view method);
    static void AndriodMessage(std::string_view method, const std::string& text);
    static void Universal(std::string_view method, const HostArgs& args);
    static void SendMesToAndriod(std::string_view method);
    static void SendMesToAndriod(std::string_view method, const std::string& text);
    static bool GetBool(std::string_view method, const HostArgs& args = {});
    static int GetInt(std::string_view method, const HostArgs& args = {});
    static double GetDouble(std::string_view method, const HostArgs& args = {});
    static std::string GetString(std::string_view method, const HostArgs& args = {});

    // Operations.
    static bool IsAd() { return isAd; }
    static void ShowCardAd(int size);
    static void DestroyCardAd();
    static void ShowBanner();
    static void DestroyBanner();
    static bool IsInsertReady();
    static void ShowInsertAd(bool haveReward = false);
    // Whether a rewarded video can be shown now.
    static bool isBeyondMaxCurDay();
    // Requests a rewarded video for the receiver; the result comes back as a callback.
    static void playRewardedVideo(int type, bool getcoin, const std::string& name);
    static void ShowRewardDialog(int kind);
    static void SetRewardAmount();
    static double GetCoin();
    // Cash balance text: the currency symbol and the amount, trailing zeros trimmed.
    static std::string GetUserMoney();
    static float GetCoinATranCash();
    static void Report(const std::string& name, bool noBefore = false);
    static void Report(const std::string& name, const std::string& key, const std::string& value);
    static void ReportBundle(const std::string& json);
    static void ReportCrash(const std::string& time, const std::string& type, const std::string& condition,
                            const std::string& stackTrace);
    static void SetAudioSwitch(bool open);
    static void OpenTXPanel(int index);
    static void ShowDialog(int index);
};

// Money text rules, shared by the operations above: trims trailing zeros of a
// formatted amount that has a decimal separator ("12.50" -> "12.5", "3.00" -> "3").
std::string TrimMoneyText(std::string formatted);
// A number in a pattern such as "0.00" or "0": fixed decimals, rounded.
std::string FormatWithPattern(double value, const std::string& pattern);
