#include "bonus/ServerDay.h"

#include <optional>
#include <utility>

#include "engine/scene/Scene.h"
#include "host/ServerTime.h"
#include "views/Dialog.h"

namespace {

bool IsDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

}  // namespace

bool IsLaterServerDate(const std::string& date, const std::string& stored) { return !IsDate(stored) || date > stored; }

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
