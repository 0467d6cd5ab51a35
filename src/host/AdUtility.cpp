#include "host/AdUtility.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "host/AndroidCallBack.h"
#include "host/TavikUtility.h"

namespace {

HostBridge* g_bridge = nullptr;

HostResult Send(std::string_view method, const HostArgs& args, HostResultType type) {
    if (!g_bridge) {
        engine::Log::Warning("host call without a host: " + std::string(method));
        return {};
    }
    return g_bridge->Call(method, args, type);
}

}  // namespace

void AdUtility::SetBridge(HostBridge* bridge) { g_bridge = bridge; }
HostBridge* AdUtility::Bridge() { return g_bridge; }

void AdUtility::AndriodMessage(std::string_view method, const HostArgs& args) { Send(method, args, HostResultType::None); }
void AdUtility::AndriodMessage(std::string_view method) { Send(method, {}, HostResultType::None); }
void AdUtility::AndriodMessage(std::string_view method, const std::string& text) {
    Send(method, {text}, HostResultType::None);
}
void AdUtility::Universal(std::string_view method, const HostArgs& args) {
    if (isAd) AndriodMessage(method, args);
}
void AdUtility::SendMesToAndriod(std::string_view method) {
    if (isAd) AndriodMessage(method);
}
void AdUtility::SendMesToAndriod(std::string_view method, const std::string& text) {
    if (isAd) AndriodMessage(method, text);
}
bool AdUtility::GetBool(std::string_view method, const HostArgs& args) {
    return ResultAsBool(Send(method, args, HostResultType::Bool));
}
int AdUtility::GetInt(std::string_view method, const HostArgs& args) {
    return ResultAsInt(Send(method, args, HostResultType::Int));
}
double AdUtility::GetDouble(std::string_view method, const HostArgs& args) {
    return ResultAsDouble(Send(method, args, HostResultType::Double));
}
std::string AdUtility::GetString(std::string_view method, const HostArgs& args) {
    return ResultAsString(Send(method, args, HostResultType::String));
}

void AdUtility::ShowCardAd(int size) { AndriodMessage("showNative", HostArgs{size}); }
void AdUtility::DestroyCardAd() { AndriodMessage("destroyNative"); }
void AdUtility::ShowBanner() { SendMesToAndriod("showBanner"); }
void AdUtility::DestroyBanner() { SendMesToAndriod("destroyBanner"); }
bool AdUtility::IsInsertReady() { return GetBool("isInsertReady"); }
void AdUtility::ShowInsertAd(bool haveReward) { AndriodMessage("showInsertAd", HostArgs{haveReward}); }
bool AdUtility::isBeyondMaxCurDay() { return GetBool("isRewardAdReady"); }

void AdUtility::playRewardedVideo(int /*type*/, bool getcoin, const std::string& name) {
    if (!isAd) return;
    if (!isBeyondMaxCurDay()) {
        if (AndroidCallBack::Instance) AndroidCallBack::Instance->NoAdCallback();
        return;
    }
    if (!getcoin && AndroidCallBack::Instance) AndroidCallBack::Instance->adIndex = 0;
    (void)name;  // the result always comes back to the one callback receiver
    Universal("playRewardedVideo", HostArgs{std::string(AndroidCallBack::kObjectName), getcoin});
}

void AdUtility::ShowRewardDialog(int kind) { Universal("showRewardDialog", HostArgs{kind}); }
void AdUtility::SetRewardAmount() { SendMesToAndriod("setRewardAmount", "1"); }
double AdUtility::GetCoin() { return isAd ? GetDouble("getUserCoin") : 0.0; }

std::string TrimMoneyText(std::string text) {
    if (text.find_first_of(".,") == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

std::string FormatWithPattern(double value, const std::string& pattern) {
    auto dot = pattern.find('.');
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string AdUtility::GetUserMoney() {
    std::string symbol = TavikUtility::GetFIl();
    std::string money = GetString("getUserMoney");
    if (money == "0") return symbol + "0";
    char* end = nullptr;
    double amount = std::strtod(money.c_str(), &end);
    if (money.empty() || end != money.c_str() + money.size() || !std::isfinite(amount)) {
        engine::Log::Warning("host money answer is not a number: '" + money + "'");
        return {};
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", amount);
    return symbol + TrimMoneyText(buf);
}

float AdUtility::GetCoinATranCash() {
    double coins = GetCoin();
    if (coins == 0.0) return 0.0f;
    double rate = AndroidCallBack::rate;
    double cash = rate != 0.0 ? coins / rate : 0.0;
    std::string text = FormatWithPattern(cash, AndroidCallBack::NumCount());
    if (text.find('.') != std::string::npos) return std::strtof(TrimMoneyText(text).c_str(), nullptr);
    return static_cast<float>(std::trunc(cash));
}

void AdUtility::Report(const std::string& name, bool /*noBefore*/) { AndriodMessage("report", name); }
void AdUtility::Report(const std::string& name, const std::string& key, const std::string& value) {
    Universal("reportData", HostArgs{name, key, value});
}
void AdUtility::ReportBundle(const std::string& json) { Universal("reportBundle", HostArgs{std::string("game_over"), json}); }
void AdUtility::ReportCrash(const std::string& time, const std::string& type, const std::string& condition,
                            const std::string& stackTrace) {
    AndriodMessage("reportCrash", HostArgs{time, type, condition, stackTrace});
}
void AdUtility::SetAudioSwitch(bool open) { AndriodMessage("audioSwitch", HostArgs{open}); }

void AdUtility::OpenTXPanel(int index) {
    if (!isAd) return;
    AndriodMessage("launchCash");
    Report("cashpage_click", "type", index != 0 ? "reward" : "game");
}

void AdUtility::ShowDialog(int index) {
    if (!isAd) return;
    AndriodMessage("showDialog", HostArgs{index});
    Report(index == 0 ? "firstcash_click" : "appbox_click");
}
