#include "bonus/ServerDay.h"

#include <utility>

#include "bonus/ServerDayAsk.h"
#include "engine/scene/Node.h"
#include "host/ServerTime.h"
#include "views/Dialog.h"

bool IsLaterServerDate(const std::string& date, const std::string& stored) { return !IsServerDate(stored) || date > stored; }

void ServerDay::Ask(Dialog& panel, std::function<void(const std::string&)> take) {
    if (std::exchange(asked_, true)) return;
    // Asked again at the same pause, and only while the panel shows: a closed panel asks when it opens again.
    ServerDayAsk::Retry retry{retrySeconds_, retrySeconds_, [this, &panel] { return asked_ = panel.IsOpen(); }};
    ServerDayAsk::Ask(
        panel, panel.GetNode().Name(),
        [this, take = std::move(take)](const std::string& date) {
            asked_ = false;
            take(date);
        },
        std::move(retry));
}
