// The server's day, so that daily features cannot be reset by changing the
// phone's clock. A plain GET to the server-time endpoint answers JSON with
// `sysTime1` and `sysTime2` ("yyyy-MM-dd HH:mm:ss"); the date is the part of
// `sysTime2` before the first space. Requests are asynchronous: the answer
// comes back on the main thread in a later frame, and a failed or invalid
// answer never counts as a new day.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class HttpClient;
class PrefStore;
}  // namespace engine

class ServerTime {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};
    // The answer is a JSON object of two times; a body of more is no such answer.
    static constexpr std::size_t kMaxAnswerBytes = 16 * 1024;

    // The client that carries the requests and the endpoint they go to (set
    // by the app; without either, every request fails at once, before the
    // asking call returns).
    static void Configure(engine::HttpClient* http, std::string endpoint,
                          std::chrono::milliseconds timeout = kDefaultTimeout);
    static engine::HttpClient* Client();
    static const std::string& Endpoint();

    // `done` gets the server date ("yyyy-MM-dd"), or nullopt on any failure.
    static void RequestDate(std::function<void(std::optional<std::string>)> done);
    // `done` gets the server's date and time ("yyyy-MM-dd HH:mm:ss"), or nullopt on any failure.
    static void RequestDateTime(std::function<void(std::optional<std::string>)> done);

    // The new-day test for the feature `name`: true on the first answer of
    // each server day (the date is then stored under "ServerTime" + name),
    // false on the same day or on any failure. `prefs` must outlive the
    // request; callers that may go away first capture a NodeRef.
    static void IsNewDay(engine::PrefStore& prefs, const std::string& name, std::function<void(bool)> done);
};

// The date part of a server-time answer, or nullopt when the answer is not a
// JSON object whose text `sysTime2` starts with a "yyyy-MM-dd" date.
std::optional<std::string> ServerDateFromAnswer(std::string_view body);
// The whole `sysTime2` of a server-time answer, or nullopt when it is not "yyyy-MM-dd HH:mm:ss".
std::optional<std::string> ServerDateTimeFromAnswer(std::string_view body);
