// Asks the server's day until it answers. A failed ask is asked again after a
// pause that doubles from kFirstRetry up to kLongestRetry (or as its asker's
// retry says), so a phone without network is not asked every frame; what
// waits for the day stays as it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace ServerDayAsk {

inline constexpr double kFirstRetry = 0.2;
inline constexpr double kLongestRetry = 30.0;

// How a failed ask is asked again: after `pause`, then after twice the last
// pause up to `longest`, for as long as `wanted` (when set) says so.
struct Retry {
    double pause = kFirstRetry;
    double longest = kLongestRetry;
    std::function<bool()> wanted;
};

// `answered` gets the server date ("yyyy-MM-dd") unless `owner`'s node is gone by then; `what` names the asker
// in the log.
void Ask(engine::Component& owner, std::string what, std::function<void(const std::string&)> answered,
         Retry retry = {});

// A server date "2027-01-05" as the whole date 20270105 that some daily keys
// hold; 0 for a text that is no such date.
int WholeDate(std::string_view serverDate);

}  // namespace ServerDayAsk
