// The game's calls into the host app, by host method name. The "switched"
// forms send only while isAd is set (it always is); the others always send.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/HostBridge.h"

class AdUtility {
public:
    static inline bool isAd = true;

    // The bridge of the run (set by the app); calls without one are logged and dropped.
    static void SetBridge(HostBridge* bridge);
    static HostBridge* Bridge();

    // Call forms, each naming a method of the host method table.
    using NoArgs = HostCallOf<HostResultType::None>;
    using OneText = HostCallOf<HostResultType::None, HostArgType::String>;
    static void AndriodMessage(HostMethodRef method, const HostArgs& args);
    static void AndriodMessage(NoArgs method);
    static void AndriodMessage(OneText method, const std::string& text);
    static void Universal(HostMethodRef method, const HostArgs& args);
    // Empty hooks: these features get no host answer through them.
    static void Universal(std::string_view /*method*/, const std::string& /*text*/) {}
    static void Universal(std::string_view /*method*/) {}
    static void CustomerEvent(const std::string& /*text*/) {}
    static void SendMesToAndriod(NoArgs method);
    static void SendMesToAndriod(OneText method, const std::string& text);
    static bool GetBool(HostCallOf<HostResultType::Bool> method);
    static int GetInt(HostCallOf<HostResultType::Int> method);
    static double GetDouble(HostCallOf<HostResultType::Double> method);
    static std::string GetString(HostCallOf<HostResultType::String> method);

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
    // Requests a rewarded video for the placement `name`; the result comes
    // back to the callback receiver. With no video ready, "NoAd" at once.
    static void playRewardedVideo(int type, bool getcoin, const std::string& name);
    static void ShowRewardDialog(int kind);
    static void SetRewardAmount();
    static double GetCoin();
    // Cash balance text: the currency symbol and the amount, trailing zeros
    // trimmed; nullopt when the host's answer is not a number (the display stays).
    static std::optional<std::string> GetUserMoney();
    // The coin balance in cash, in the host's number pattern.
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
// A number in a pattern such as "0.00" or "0": as many decimals as the
// pattern has digits after its ".", rounded.
std::string FormatWithPattern(double value, const std::string& pattern);
// Coins in cash at AndroidCallBack::rate (coins / rate; 0 for a rate of 0).
double CoinsToCash(double coins);
// The shortest text that reads back as the same number ("120", "0.12").
std::string AmountText(double value);
std::string AmountText(float value);
