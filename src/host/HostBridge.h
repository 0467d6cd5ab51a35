// The channel to the host app: the static methods of one host class (the
// table in HostMethods.h), called with typed arguments (int, bool, String)
// and a typed result. The Android host sits behind it through JNI; on the
// desktop, the stand-in host app; in tests, a scripted host.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "host/HostMethods.h"

using HostArg = std::variant<int, bool, std::string>;
using HostArgs = std::vector<HostArg>;

using HostResult = std::variant<std::monostate, bool, int, double, std::string>;

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // Calls the host method and returns its result read as the method's result type.
    virtual HostResult Call(const HostMethod& method, const HostArgs& args) = 0;
    // Whether Call may come from any thread at once (the JNI bridge); the
    // others are called on the main thread only.
    virtual bool TakesCallsFromAnyThread() const { return false; }
};

// The result as the type asked for, or the type's zero when the host answered otherwise.
bool ResultAsBool(const HostResult& r);
int ResultAsInt(const HostResult& r);
double ResultAsDouble(const HostResult& r);
std::string ResultAsString(const HostResult& r);
