/*
 * Records each call under a lock, then forwards it to the wrapped host.
 */
#include "hostapp/RecordingBridge.h"

HostResult RecordingBridge::Call(const HostMethod& method, const HostArgs& args) {
    {
        std::lock_guard lock(callsMutex_);
        calls_.Add({std::string(method.name), args});
    }
    // Forwarded after the lock is released, so a slow host doesn't block TakeCalls or other
    // recording threads.
    return host_->Call(method, args);
}

std::vector<RecordingBridge::HostCall> RecordingBridge::TakeCalls() {
    std::lock_guard lock(callsMutex_);
    return calls_.Take();
}

nlohmann::json ToJson(const RecordingBridge::HostCall& call) {
    nlohmann::json args = nlohmann::json::array();
    for (const HostArg& a : call.args) std::visit([&](const auto& v) { args.push_back(v); }, a);
    return nlohmann::json{{"method", call.method}, {"args", args}};
}
