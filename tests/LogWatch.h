// Collects the log messages that contain a text, while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

struct LogWatch {
    std::vector<std::string> seen;
    int id;
    explicit LogWatch(std::string needle) {
        id = engine::Log::AddListener([this, needle](const engine::LogMessage& m) {
            if (m.message.find(needle) != std::string::npos) seen.push_back(m.message);
        });
    }
    ~LogWatch() { engine::Log::RemoveListener(id); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
};
