// Passes every call on to a host and remembers it, so the driver and tests
// can see what the game asked of the host.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/NewestRecord.h"
#include "host/HostBridge.h"

class RecordingBridge : public HostBridge {
public:
    struct HostCall {
        std::string method;
        HostArgs args;
    };

    explicit RecordingBridge(std::unique_ptr<HostBridge> host) : host_(std::move(host)) {}

    HostResult Call(const HostMethod& method, const HostArgs& args) override;
    bool TakesCallsFromAnyThread() const override { return host_->TakesCallsFromAnyThread(); }

    // The calls since the last Take, in order; only the newest kCallsKept
    // when there were more (nobody may ever ask).
    std::vector<HostCall> TakeCalls();
    using CallRecord = engine::NewestRecord<HostCall, 1024>;
    static constexpr std::size_t kCallsKept = CallRecord::kCapacity;
    HostBridge& Host() { return *host_; }

private:
    std::unique_ptr<HostBridge> host_;
    std::mutex callsMutex_;  // crash reports may be recorded from any thread
    CallRecord calls_;
};

// {"method": name, "args": [...]}.
nlohmann::json ToJson(const RecordingBridge::HostCall& call);
