// The server's day for a daily feature, asked without blocking a frame: the
// answer comes in a later frame, and a failed request is asked again after
// 0.2 s, doubling up to 30 s, on the scene's scheduler (it runs while the
// asking panel is hidden), so a phone without network is not asked every frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace ServerDay {

inline constexpr double kFirstRetry = 0.2;
inline constexpr double kLongestRetry = 30.0;

// `done` gets the server's date ("yyyy-MM-dd") once a request is answered,
// while `owner` lives; `feature` names it in the log.
void Request(engine::Component& owner, std::string feature, std::function<void(const std::string& date)> done,
             double retryPause = kFirstRetry);

// A server date "2027-01-05" as the whole date 20270105 that the daily keys
// hold; 0 for a text that is no such date.
int WholeDate(std::string_view serverDate);

}  // namespace ServerDay
