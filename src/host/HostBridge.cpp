/*
 * Reads host results strictly by the type they hold, without conversion: an int 5 asked for as a
 * double gives 0.0.
 */
#include "host/HostBridge.h"

bool ResultAsBool(const HostResult& r) { return std::holds_alternative<bool>(r) && std::get<bool>(r); }
int ResultAsInt(const HostResult& r) { return std::holds_alternative<int>(r) ? std::get<int>(r) : 0; }
double ResultAsDouble(const HostResult& r) { return std::holds_alternative<double>(r) ? std::get<double>(r) : 0.0; }
std::string ResultAsString(const HostResult& r) {
    return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : std::string();
}
