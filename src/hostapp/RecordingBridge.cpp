#include "hostapp/RecordingBridge.h"

HostResult RecordingBridge::Call(const HostMethod& method, const HostArgs& args) {
    calls_.push_back({std::string(method.name), args});
    return host_->Call(method, args);
}

std::vector<RecordingBridge::HostCall> RecordingBridge::TakeCalls() {
    std::vector<HostCall> out;
    out.swap(calls_);
    return out;
}

nlohmann::json ToJson(const RecordingBridge::HostCall& call) {
    nlohmann::json args = nlohmann::json::array();
    for (const HostArg& a : call.args) std::visit([&](const auto& v) { args.push_back(v); }, a);
    return nlohmann::json{{"method", call.method}, {"args", args}};
}
