#include "host/TavikUtility.h"

#include <utility>

#include "engine/render/Pictures.h"
#include "host/ReceiverState.h"
#include "host/ServerTime.h"

std::string TavikUtility::GetFIl() { return ReceiverState::MoneyType(); }

void TavikUtility::GetServerTime(engine::PrefStore& prefs, const std::string& name, std::function<void(bool)> done) {
    ServerTime::IsNewDay(prefs, name, std::move(done));
}

std::optional<std::string> TavikUtility::GetSprite(std::string bytes, int /*index*/) {
    return engine::Pictures::Add(std::move(bytes));
}
