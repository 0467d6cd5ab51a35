// A host for tests: it answers every method from a table that a test (or the
// driver's `answer` command) fills in; methods without an answer return the
// result type's zero.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "host/HostBridge.h"

class ScriptedHost : public HostBridge {
public:
    HostResult Call(const HostMethod& method, const HostArgs& args) override;

    // The answer to `method` from now on: a JSON boolean, number or string.
    void SetAnswer(const std::string& method, nlohmann::json answer);

private:
    std::map<std::string, nlohmann::json, std::less<>> answers_;
};
