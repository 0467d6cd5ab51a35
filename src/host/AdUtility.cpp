/*
 * Turns the game's requests into named host calls through the call forms inherited from HostCall,
 * and holds the number and money text rules those calls share. Amounts run one way: the host's
 * coin balance is read and range-checked, divided by the scene's rate, then floored to the
 * decimals of the host's number pattern before a screen gets it. An answer that cannot be used
 * becomes zero or nullopt, not a partly read number. Rate and pattern are taken from ReceiverState
 * at each conversion, so nothing here keeps a copy that could go stale.
 */
#include "host/AdUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "host/ReceiverState.h"
#include "host/CallbackText.h"
#include "host/GetLanguage.h"
#include "host/Money.h"
#include "host/TavikUtility.h"

void AdUtility::ShowCardAd(int size) { AndriodMessage("showNative", HostArgs{size}); }
void AdUtility::DestroyCardAd() { AndriodMessage("destroyNative"); }
void AdUtility::ShowBanner() { SendMesToAndriod("showBanner"); }
void AdUtility::DestroyBanner() { SendMesToAndriod("destroyBanner"); }
bool AdUtility::IsInsertReady() { return GetBool("isInsertReady"); }
void AdUtility::ShowInsertAd(bool haveReward) { AndriodMessage("showInsertAd", HostArgs{haveReward}); }
bool AdUtility::isBeyondMaxCurDay() { return GetBool("isRewardAdReady"); }

// The object name goes along as the address for the result: AndroidCallBack registers its
// callbacks under the same kObjectName, so the two must stay equal.
void AdUtility::playRewardedVideo(bool getcoin) {
    Universal("playRewardedVideo", HostArgs{std::string(ReceiverState::kObjectName), getcoin});
}

void AdUtility::ShowRewardDialog(int kind) { Universal("showRewardDialog", HostArgs{kind}); }
void AdUtility::SetRewardAmount() { SendMesToAndriod("setRewardAmount", "1"); }
void AdUtility::SetRewardCoins(int coins) { SendMesToAndriod("setRewardCoins", std::to_string(coins)); }
bool AdUtility::SetLoginCount(int count) { return Ask("setLoginCount", std::to_string(count)); }
double AdUtility::GetCoin() {
    // With the switched calls off the host is not asked at all, and the cash value derived from
    // this balance is 0 too.
    if (!switchedCallsOn) return 0.0;
    const double coins = GetDouble("getUserCoin");
    // A balance the game cannot hold is none: nothing shows or counts an amount it is not.
    return Money::FromUnits(coins, "the host's coin balance") ? coins : 0.0;
}

std::string TrimMoneyText(std::string text) {
    // Only text with a separator may lose zeros: without this test "100" would shrink to "1".
    if (text.find_first_of(".,") == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Stripping the zeros can leave a bare separator at the end, in either notation: "3,00"
    // becomes "3," and then "3".
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

namespace {

// Counts "0" and "#" alike after the first point, so "0.0#" gives 2 and "0" gives 0. An optional
// digit is therefore printed as well; dropping it is left to TrimMoneyText.
int PatternDecimals(const std::string& pattern) {
    int decimals = 0;
    if (auto dot = pattern.find('.'); dot != std::string::npos) {
        for (char c : pattern.substr(dot + 1)) decimals += (c == '0' || c == '#') ? 1 : 0;
    }
    return decimals;
}

}  // namespace

std::string FormatWithPattern(double value, const std::string& pattern) {
    // The largest double has 309 digits before the point, which leaves room for about 200
    // decimals; snprintf cuts off whatever a longer pattern asks for.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", PatternDecimals(pattern), value);
    return buf;
}

std::string HundredthsText(int hundredths) {
    char buf[32];
    // The sign is written on its own because the whole part of a small negative is 0 and would
    // lose it: -1 gives "-", 0 and 01, so "-0.01".
    std::snprintf(buf, sizeof buf, "%s%d.%02d", hundredths < 0 ? "-" : "", std::abs(hundredths) / 100,
                  std::abs(hundredths) % 100);
    return buf;
}

std::string AmountText(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// Kept apart from the double form: 0.1f is "0.1" here, but widened to double it would read
// "0.10000000149011612".
std::string AmountText(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

double CoinsToCash(double coins) {
    // The rate is a scene value such as 0.1 or 1000: divide by the decimal it
    // was written as, not by its nearest float (10 / 0.1f is 99.9999985).
    double rate = ParseCallbackNumber(AmountText(ReceiverState::rate)).value_or(0.0);
    // Zero also stands for a rate that ParseCallbackNumber refuses, such as an infinite one.
    // Returning here keeps an infinite or NaN quotient out of the cash texts.
    if (rate == 0.0) {
        engine::Log::Warning("the coin-to-cash rate is 0: coins count as no cash");
        return 0.0;
    }
    return coins / rate;
}

// The answer is parsed and formatted again, not shown as received, so the host has to send a plain
// number with a point: "12,50" is refused and gives nullopt.
std::optional<std::string> AdUtility::GetUserMoney() {
    std::string money = GetString("getUserMoney");
    if (money == "0") return TavikUtility::GetFIl() + "0";
    std::optional<double> amount = ParseCallbackNumber(money);
    if (!amount) {
        engine::Log::Warning("host money answer is not a number: '" + ShortenedForLog(money) + "'");
        return std::nullopt;
    }
    // The general format of the player's language: the shortest text, its decimal separator.
    return TavikUtility::GetFIl() + TrimMoneyText(GetLanguage::nfi.FormatGeneral(*amount));
}

float AdUtility::GetCoinATranCash() {
    double coins = GetCoin();
    // An empty balance returns before CoinsToCash, so it logs no warning about the rate. Otherwise
    // 12 coins at a rate of 1000 are 0.012, which the pattern "0.00" turns into 0.01.
    if (coins == 0.0) return 0.0f;
    return static_cast<float>(CashHeld(CoinsToCash(coins)));
}

double CashHeld(double cash) { return CashHeld(cash, ReceiverState::NumCount()); }

// With "0.00" the scale is 100: 0.299 becomes 29.9, floors to 29 and returns as 0.29. The small
// addend must stay far below 1, or amounts would be rounded up.
double CashHeld(double cash, const std::string& pattern) {
    // Digits beyond a millionth pay nothing and would only overflow the scale.
    const double scale = std::pow(10.0, std::min(PatternDecimals(pattern), 6));
    // A quotient a hair below its true value (0.29 is 0.28999…) still counts as it.
    return std::floor(cash * scale + 1e-6) / scale;
}

// Unlike CashHeld this can round up: with "0.00", 0.299 is printed as "0.30", trimmed to "0.3" and
// read back as 0.3.
float CashInPattern(double cash) {
    if (cash == 0.0) return 0.0f;
    std::string text = FormatWithPattern(cash, ReceiverState::NumCount());
    // A text without a point means a pattern without decimals. The result is then taken from the
    // cash value itself, because the printed text is already rounded: 2.7 would read "3".
    if (text.find('.') != std::string::npos) {
        text = TrimMoneyText(text);
        float value = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    // Whole units, truncated; a quotient a hair below a whole number (0.3 / 0.1) still counts as it.
    return static_cast<float>(std::trunc(std::round(cash * 1e9) / 1e9));
}

void AdUtility::Report(const std::string& name, bool /*noBefore*/) { AndriodMessage("report", name); }
void AdUtility::Report(const std::string& name, const std::string& key, const std::string& value) {
    Universal("reportData", HostArgs{name, key, value});
}
void AdUtility::ReportBundle(const std::string& json) {
    Universal("reportBundle", HostArgs{std::string("game_over"), json});
}
void AdUtility::ReportCrash(const std::string& time, const std::string& type, const std::string& condition,
                            const std::string& stackTrace) {
    AndriodMessage("reportCrash", HostArgs{time, type, condition, stackTrace});
}
void AdUtility::SetAudioSwitch(bool open) { AndriodMessage("audioSwitch", HostArgs{open}); }

void AdUtility::OpenTXPanel(int index) {
    // Leaves before both calls, so a click is reported only when the cash page was asked for.
    if (!switchedCallsOn) return;
    AndriodMessage("launchCash");
    Report("cashpage_click", "type", index != 0 ? "reward" : "game");
}

void AdUtility::ClaimFootballTarget() { SendMesToAndriod("claimFootballTarget"); }
void AdUtility::ClaimPhonePrize(const std::string& claim) { SendMesToAndriod("claimPhonePrize", claim); }

void AdUtility::ShowDialog(int index) {
    if (!switchedCallsOn) return;
    AndriodMessage("showDialog", HostArgs{index});
    Report(index == 0 ? "firstcash_click" : "appbox_click");
}

void AdUtility::GetSprite(engine::PictureStore& pictures, std::string name, std::string bytes,
                          std::function<void(const engine::PictureStore::Picture*)> shown) {
    // Built before the moves below, since the warning needs the name and size after both strings
    // have been handed over.
    const std::string what = "picture '" + name + "' (" + std::to_string(bytes.size()) + " bytes)";
    pictures.Add(std::move(name), std::move(bytes),
                 [what, shown = std::move(shown)](const engine::PictureStore::Picture* picture, const std::string& why) {
                     if (!picture) engine::Log::Warning(what + " cannot be decoded: " + why);
                     // Runs on failure too, with null, so the caller can tell that no picture will
                     // come.
                     if (shown) shown(picture);
                 });
}
