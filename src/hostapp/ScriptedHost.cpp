/*
 * Answers host calls from a table of JSON values keyed by method name, ignoring the arguments. A
 * missing or wrongly typed answer becomes the zero value of the method's result type.
 */
#include "hostapp/ScriptedHost.h"

HostResult ScriptedHost::Call(const HostMethod& method, const HostArgs&) {
    auto it = answers_.find(method.name);
    const nlohmann::json* answer = it == answers_.end() ? nullptr : &it->second;
    switch (method.result) {
        case HostResultType::None: return {};
        case HostResultType::Bool: return answer && answer->is_boolean() ? answer->get<bool>() : false;
        case HostResultType::Int: return answer && answer->is_number() ? answer->get<int>() : 0;
        case HostResultType::Double: return answer && answer->is_number() ? answer->get<double>() : 0.0;
        case HostResultType::String:
            if (!answer) return std::string();
            // Other JSON is passed on as its text, so an object answer can be set without quoting
            // it.
            return answer->is_string() ? answer->get<std::string>() : answer->dump();
    }
    return {};
}

void ScriptedHost::SetAnswer(const std::string& method, nlohmann::json answer) { answers_[method] = std::move(answer); }
