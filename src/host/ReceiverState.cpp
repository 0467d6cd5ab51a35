/*
 * Resets the shared state, switches language and string table together, and asks the host for
 * money formats.
 */
#include "host/ReceiverState.h"

#include "engine/text/StringTable.h"
#include "host/HostCall.h"

// Assigns into the same object, so the reference fields stay bound to it.
void ReceiverState::ResetToInitial() { state = State{}; }

void ReceiverState::UseLanguage(Language value, engine::StringTable& strings) {
    language = value;
    strings.SetLanguage(std::string(StringTableTag(value)));
}

std::string ReceiverState::MoneyType() { return HostCall::GetString("getMoneyUnit"); }

std::string ReceiverState::NumCount() {
    std::string pattern = HostCall::GetString("getNumberOfDigits");
    return pattern.empty() ? "0.00" : pattern;
}
