// The game's operations on the host app: ads, rewarded videos, money texts
// and reports, on the call forms of HostCall.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/PictureStore.h"
#include "host/HostCall.h"

class AdUtility : public HostCall {
public:
    // Empty hooks: these features get no host answer through them.
    static void Universal(std::string_view /*method*/, const std::string& /*text*/) {}
    static void Universal(std::string_view /*method*/) {}
    using HostCall::Universal;
    static void CustomerEvent(const std::string& /*text*/) {}

    // Operations.
    static bool IsAd() { return switchedCallsOn; }
    static void ShowCardAd(int size);
    static void DestroyCardAd();
    static void ShowBanner();
    static void DestroyBanner();
    static bool IsInsertReady();
    static void ShowInsertAd(bool haveReward = false);
    // Whether a rewarded video can be shown now.
    static bool isBeyondMaxCurDay();
    // Asks the host to play a rewarded video; its result comes back to the
    // callback receiver. The rewarded-video flow (RewardedVideo::Play) checks
    // readiness and keeps the request; screens go through it.
    static void playRewardedVideo(bool getcoin);
    static void ShowRewardDialog(int kind);
    static void SetRewardAmount();
    // The coins a panel shows for its next video with coin reward, so that the host pays that amount.
    static void SetRewardCoins(int coins);
    // Tells the host the login streak's count: whether it adds the streak's bonus to the reward coins it pays.
    static bool SetLoginCount(int count);
    // The host's coin balance; 0, logged, when it is outside Money's range.
    static double GetCoin();
    // Cash balance text: the currency symbol and the amount, trailing zeros
    // trimmed; nullopt when the host's answer is not a number (the display stays).
    static std::optional<std::string> GetUserMoney();
    // The coin balance in cash, in the host's number pattern, rounded down (CashHeld).
    static float GetCoinATranCash();
    static void Report(const std::string& name, bool noBefore = false);
    static void Report(const std::string& name, const std::string& key, const std::string& value);
    static void ReportBundle(const std::string& json);
    static void ReportCrash(const std::string& time, const std::string& type, const std::string& condition,
                            const std::string& stackTrace);
    static void SetAudioSwitch(bool open);
    static void OpenTXPanel(int index);
    // Tells the host the football target is reached, so that it pays the target's amount.
    static void ClaimFootballTarget();
    // Sends a full phone bar's claim with its address (JSON) to the host, which answers by the claim's id.
    static void ClaimPhonePrize(const std::string& claim);
    static void ShowDialog(int index);
    // PNG or JPEG bytes as the newest picture `name` of the run, at the
    // picture's own size, decoded off the main thread: `shown` gets it at a
    // later frame, or null, logged, when they are not such a picture or one
    // too large.
    static void GetSprite(engine::PictureStore& pictures, std::string name, std::string bytes,
                          std::function<void(const engine::PictureStore::Picture*)> shown);
};

// Money text rules, shared by the operations above: trims trailing zeros of a
// formatted amount that has a decimal separator ("12.50" -> "12.5", "3.00" -> "3").
std::string TrimMoneyText(std::string formatted);
// A number in a pattern such as "0.00" or "0": as many decimals as the
// pattern has digits after its ".", rounded.
std::string FormatWithPattern(double value, const std::string& pattern);
// A cash value as the host's number pattern gives it: rounded to the pattern's
// decimals and read back ("0.00": 1.234 -> 1.23), whole units truncated ("0": 2.7 -> 2).
float CashInPattern(double cash);
// A balance in cash as the host can pay it: rounded down to the number pattern's
// decimals ("0.00": 0.299 -> 0.29; "0": 2.7 -> 2), never up to what it is not.
double CashHeld(double cash);
// The same in a given pattern (the desktop host app's own).
double CashHeld(double cash, const std::string& pattern);
// Coins in cash at the scene's rate (AndroidCallBack::rate) (coins / rate; 0 for a rate of 0).
double CoinsToCash(double coins);
// Whole hundredths as "0.00" text ("98.50", "0.06", "-0.01").
std::string HundredthsText(int hundredths);
// The shortest text that reads back as the same number ("120", "0.12").
std::string AmountText(double value);
std::string AmountText(float value);
