// The channel to the host app: static methods of one host class, called by
// name with typed arguments (int, bool, String) and a typed result. The
// Android host sits behind it through JNI; on the desktop, the stand-in host
// app; in tests, a scripted host.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline constexpr const char* kHostClass = "com.zorb.tools.shell.VantaRequest";

using HostArg = std::variant<int, bool, std::string>;
using HostArgs = std::vector<HostArg>;

enum class HostResultType { None, Bool, Int, Double, String };
using HostResult = std::variant<std::monostate, bool, int, double, std::string>;

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // Calls the host method and returns its result read as `resultType`.
    virtual HostResult Call(std::string_view method, const HostArgs& args, HostResultType resultType) = 0;
};

// The result as the type asked for, or the type's zero when the host answered otherwise.
bool ResultAsBool(const HostResult& r);
int ResultAsInt(const HostResult& r);
double ResultAsDouble(const HostResult& r);
std::string ResultAsString(const HostResult& r);
