#include "hostapp/RecordingBridge.h"

HostResult RecordingBridge::Call(std::string_view method, const HostArgs& args, HostResultType resultType) {
    calls_.Add({std::string(method), args});
    return host_->Call(method, args, resultType);
}

nlohmann::json ToJson(const RecordingBridge::HostCall& call) {
    nlohmann::json args = nlohmann::json::array();
    for (const HostArg& a : call.args) std::visit([&](const auto& v) { args.push_back(v); }, a);
    return nlohmann::json{{"method", call.method}, {"args", args}};
}
