/*
 * Reduces every call form to one Send through the bridge in g_bridge and converts the answer to
 * the type the form returns. Without a bridge Send yields an empty result, which the getters turn
 * into false, zero or an empty text. The switched forms test switchedCallsOn first and otherwise
 * behave like the plain ones.
 */
#include "host/HostCall.h"

#include "engine/core/Log.h"
#include "host/CallbackText.h"

namespace {

// Not owned: nothing here deletes it, so the bridge must stay alive until it is replaced or set to
// null.
HostBridge* g_bridge = nullptr;

HostResult Send(const HostMethod& method, const HostArgs& args) {
    if (!g_bridge) {
        engine::Log::Warning("host call without a host: " + std::string(method.name));
        return {};
    }
    return g_bridge->Call(method, args);
}

}  // namespace

void HostCall::SetBridge(HostBridge* bridge) { g_bridge = bridge; }
HostBridge* HostCall::Bridge() { return g_bridge; }

void HostCall::AndriodMessage(HostMethodRef method, const HostArgs& args) { Send(method.Method(), args); }
void HostCall::AndriodMessage(NoArgs method) { Send(method.Method(), {}); }
void HostCall::AndriodMessage(OneText method, const std::string& text) { Send(method.Method(), {text}); }
void HostCall::Universal(HostMethodRef method, const HostArgs& args) {
    if (switchedCallsOn) AndriodMessage(method, args);
}
void HostCall::SendMesToAndriod(NoArgs method) {
    if (switchedCallsOn) AndriodMessage(method);
}
void HostCall::SendMesToAndriod(OneText method, const std::string& text) {
    if (switchedCallsOn) AndriodMessage(method, text);
}
bool HostCall::GetBool(HostCallOf<HostResultType::Bool> method) { return ResultAsBool(Send(method.Method(), {})); }
int HostCall::GetInt(HostCallOf<HostResultType::Int> method) { return ResultAsInt(Send(method.Method(), {})); }
double HostCall::GetDouble(HostCallOf<HostResultType::Double> method) {
    return ResultAsDouble(Send(method.Method(), {}));
}
bool HostCall::Ask(TextQuestion method, const std::string& text) {
    // The switch is tested first, so while it is off the host is not asked at all.
    return switchedCallsOn && ResultAsBool(Send(method.Method(), {text}));
}
std::string HostCall::GetString(HostCallOf<HostResultType::String> method) {
    // The host's text is made valid UTF-8 before a caller sees it, with the method's name as the
    // source in the log.
    return ValidHostText(ResultAsString(Send(method.Method(), {})), method.Method().name);
}
