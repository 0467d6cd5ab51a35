#include "bonus/ServerDay.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "host/ServerTime.h"

namespace ServerDay {

void Request(engine::Component& owner, std::string feature, std::function<void(const std::string& date)> done,
             double retryPause) {
    ServerTime::RequestDate([self = owner.GetNode().Ref(), &owner, feature = std::move(feature), done = std::move(done),
                             retryPause](std::optional<std::string> date) mutable {
        if (!self.Get()) return;
        if (date) {
            done(*date);
            return;
        }
        engine::Log::Info(feature + ": no server time; asking again in " + std::to_string(retryPause) + " s");
        owner.GetScene().GetScheduler().After(
            retryPause, false, [self, &owner, feature = std::move(feature), done = std::move(done), retryPause]() mutable {
                if (self.Get()) Request(owner, std::move(feature), std::move(done), std::min(retryPause * 2.0, kLongestRetry));
            });
    });
}

int WholeDate(std::string_view serverDate) {
    // "yyyy-MM-dd"
    if (serverDate.size() != 10 || serverDate[4] != '-' || serverDate[7] != '-') return 0;
    int whole = 0;
    for (std::size_t i = 0; i < serverDate.size(); ++i) {
        if (i == 4 || i == 7) continue;
        if (!std::isdigit(static_cast<unsigned char>(serverDate[i]))) return 0;
        whole = whole * 10 + (serverDate[i] - '0');
    }
    const int month = whole / 100 % 100;
    const int day = whole % 100;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? whole : 0;
}

}  // namespace ServerDay
