/*
 * Asks the server for its date until one comes, the owner is gone or the caller no longer wants
 * it, and turns a date into a number.
 */
#include "bonus/ServerDayAsk.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/ServerTime.h"

namespace ServerDayAsk {

void Ask(engine::Component& owner, std::string what, std::function<void(const std::string&)> answered, Retry retry) {
    ServerTime::RequestDate([self = owner.GetNode().Ref(), &owner, what = std::move(what),
                             answered = std::move(answered), retry = std::move(retry)](std::optional<std::string> date) {
        if (!self.Get()) return;
        if (date) {
            answered(*date);
            return;
        }
        // Asked here and again after the pause, as the wish may end meanwhile. A false result ends
        // the chain, and only a new Ask starts another.
        if (retry.wanted && !retry.wanted()) return;
        engine::Log::Info(what + ": no server time; asking again in " + std::to_string(retry.pause) + " s");
        owner.GetScene().GetScheduler().After(retry.pause, false, [self, &owner, what, answered, retry] {
            if (!self.Get() || (retry.wanted && !retry.wanted())) return;
            Retry next = retry;
            // Doubles up to the limit: from 1 s with a longest of 5 s the pauses are 1, 2, 4, 5,
            // 5. With both equal the pause stays the same.
            next.pause = std::min(retry.pause * 2.0, retry.longest);
            Ask(owner, what, answered, std::move(next));
        });
    });
}

// Gives 0 for unusable text; 20300214 splits into month 2 and day 14.
int WholeDate(std::string_view serverDate) {
    if (!IsServerDate(serverDate)) return 0;
    const int whole = std::stoi(std::string(serverDate.substr(0, 4)) + std::string(serverDate.substr(5, 2)) +
                                std::string(serverDate.substr(8, 2)));
    const int month = whole / 100 % 100;
    const int day = whole % 100;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? whole : 0;
}

}  // namespace ServerDayAsk
