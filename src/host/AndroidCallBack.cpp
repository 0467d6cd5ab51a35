#include "host/AndroidCallBack.h"

#include "engine/core/Log.h"
#include "host/AdUtility.h"

AndroidCallBack::~AndroidCallBack() {
    if (Instance == this) Instance = nullptr;
}

std::string AndroidCallBack::MoneyType() { return AdUtility::GetString("getMoneyUnit"); }

std::string AndroidCallBack::NumCount() {
    std::string pattern = AdUtility::GetString("getNumberOfDigits");
    return pattern.empty() ? "0.00" : pattern;
}

void AndroidCallBack::InitActon(Handler handler) { action = std::move(handler); }

void AndroidCallBack::NoAdCallback() {
    Handler handler = std::move(action);
    action = nullptr;
    if (handler) handler("NoAd");
}

void AndroidCallBack::ShowTip(const std::string& content) { engine::Log::Info("tip: " + content); }
