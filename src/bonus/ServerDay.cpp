#include "bonus/ServerDay.h"

#include <optional>
#include <utility>

#include "engine/scene/Scene.h"
#include "host/ServerTime.h"
#include "views/Dialog.h"


bool IsLaterServerDate(const std::string& date, const std::string& stored) { return !IsServerDate(stored) || date > stored; }

void ServerDay::Ask(Dialog& panel, std::function<void(const std::string&)> take) {
    if (std::exchange(asked_, true)) return;
    ServerTime::RequestDate([self = panel.GetNode().Ref(), this, &panel, take](std::optional<std::string> date) {
        if (!self.Get()) return;
        asked_ = false;
        if (date) {
            take(*date);
            return;
        }
        panel.GetScene().GetScheduler().After(retrySeconds_, false, [self, this, &panel, take] {
            if (self.Get() && panel.IsOpen()) Ask(panel, take);
        });
    });
}
