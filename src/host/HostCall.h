// The call forms of the host bridge: a host method of the table, called
// with its arguments. The "switched" forms send only while switchedCallsOn is
// set (it always is); the others always send. A call without a bridge is logged and
// dropped. Every part of the game's host side calls the host through these.
#pragma once

#include <string>
#include <string_view>

#include "host/HostBridge.h"

class HostCall {
public:
    // The switch of the switched forms and of the operations that check it
    // (AdUtility::IsAd); nothing in the game turns it off.
    static inline bool switchedCallsOn = true;

    // The bridge of the run (set by the app); calls without one are logged and dropped.
    static void SetBridge(HostBridge* bridge);
    static HostBridge* Bridge();

    // Call forms, each naming a method of the host method table.
    using NoArgs = HostCallOf<HostResultType::None>;
    using OneText = HostCallOf<HostResultType::None, HostArgType::String>;
    static void AndriodMessage(HostMethodRef method, const HostArgs& args);
    static void AndriodMessage(NoArgs method);
    static void AndriodMessage(OneText method, const std::string& text);
    static void Universal(HostMethodRef method, const HostArgs& args);
    static void SendMesToAndriod(NoArgs method);
    static void SendMesToAndriod(OneText method, const std::string& text);
    static bool GetBool(HostCallOf<HostResultType::Bool> method);
    static int GetInt(HostCallOf<HostResultType::Int> method);
    static double GetDouble(HostCallOf<HostResultType::Double> method);
    static std::string GetString(HostCallOf<HostResultType::String> method);
    // A switched question with one text: false while the switch is off.
    using TextQuestion = HostCallOf<HostResultType::Bool, HostArgType::String>;
    static bool Ask(TextQuestion method, const std::string& text);
};
