/*
 * Thin forwarders: the money symbol comes from the receiver state, the new-day test from the
 * server-time code.
 */
#include "host/TavikUtility.h"

#include <utility>

#include "host/ReceiverState.h"
#include "host/ServerTime.h"

std::string TavikUtility::GetFIl() { return ReceiverState::MoneyType(); }

void TavikUtility::GetServerTime(engine::PrefStore& prefs, const std::string& name, std::function<void(bool)> done) {
    ServerTime::IsNewDay(prefs, name, std::move(done));
}
