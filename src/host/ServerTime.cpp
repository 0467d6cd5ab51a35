/*
 * Asks the server-time endpoint for the current day or time and checks the answer strictly before
 * passing it on. Configure sets the client, endpoint and timeout that all requests share.
 * RequestDate and RequestDateTime differ only in the reader they give to Request, which turns each
 * kind of failure into nullopt. IsNewDay builds on RequestDate and remembers the last date seen
 * per feature.
 */
#include "host/ServerTime.h"

#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PrefStore.h"
#include "host/HostJson.h"
#include "host/CallbackText.h"
#include "host/PrefKeys.h"

namespace {

engine::HttpClient* g_http = nullptr;
std::string g_endpoint;
std::chrono::milliseconds g_timeout = ServerTime::kDefaultTimeout;

// Whether `text` has the shape of `pattern`, in which '9' stands for a digit.
bool Shaped(std::string_view text, std::string_view pattern) {
    // Only the shape is tested, not the calendar: "2024-03-07" and "2024-99-99" both fit
    // "9999-99-99", while "2024-3-07" fails on its length.
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters because isdigit is undefined for negative char values, which bytes
        // above 127 can be.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

bool IsDate(std::string_view text) { return Shaped(text, "9999-99-99"); }

bool IsClockTime(std::string_view text) { return Shaped(text, "99:99:99"); }

std::optional<std::string> SysTime2(std::string_view body) {
    const std::optional<nlohmann::json> answer = HostJson::Parse(body, "the server time answer");
    if (!answer) return std::nullopt;
    const JsonFields fields(*answer, "the server time answer");
    if (!fields.IsRecord()) return std::nullopt;
    return fields.Text("sysTime2");
}

}  // namespace

std::optional<std::string> ServerDateTimeFromAnswer(std::string_view body) {
    const std::optional<std::string> time = SysTime2(body);
    // 19 characters are 10 of date, one space at index 10 and 8 of time; the size test comes first
    // so that the index and the substr calls stay in range.
    if (!time || time->size() != 19 || (*time)[10] != ' ') return std::nullopt;
    const std::string_view text(*time);
    if (!IsDate(text.substr(0, 10)) || !IsClockTime(text.substr(11))) return std::nullopt;
    return time;
}

std::optional<std::string> ServerDateFromAnswer(std::string_view body) {
    const std::optional<std::string> time = SysTime2(body);
    if (!time) return std::nullopt;
    // "2024-03-07 10:15:00" gives "2024-03-07". Without a space, find returns npos and the whole
    // text is taken, to be judged by IsDate.
    std::string date = time->substr(0, time->find(' '));
    // An empty or garbled date would count as a new day on every request.
    if (!IsDate(date)) return std::nullopt;
    return date;
}

void ServerTime::Configure(engine::HttpClient* http, std::string endpoint, std::chrono::milliseconds timeout) {
    g_http = http;
    g_endpoint = std::move(endpoint);
    g_timeout = timeout;
}

engine::HttpClient* ServerTime::Client() { return g_http; }
const std::string& ServerTime::Endpoint() { return g_endpoint; }

namespace {
void Request(std::optional<std::string> (*read)(std::string_view),
             std::function<void(std::optional<std::string>)> done) {
    if (!g_http || g_endpoint.empty()) {
        engine::Log::Warning("server time asked with no server-time endpoint set");
        // This answer comes before Request returns, so callers must be ready for `done` to run
        // inside their own call.
        done(std::nullopt);
        return;
    }
    g_http->Get(g_endpoint, g_timeout, ServerTime::kMaxAnswerBytes,
                [read, done = std::move(done)](const engine::HttpResult& result) {
                    if (!result.ok) {
                        engine::Log::Warning("server time request failed: " + result.error);
                        done(std::nullopt);
                        return;
                    }
                    // `read` is one of the two plain functions above, so the callback can keep the
                    // pointer until the answer arrives.
                    auto value = read(result.body);
                    if (!value) {
                        engine::Log::Warning("server time answer is not valid: '" + ShortenedForLog(result.body) + "'");
                    }
                    done(value);
                });
}
}  // namespace

void ServerTime::RequestDate(std::function<void(std::optional<std::string>)> done) {
    Request(&ServerDateFromAnswer, std::move(done));
}

void ServerTime::RequestDateTime(std::function<void(std::optional<std::string>)> done) {
    Request(&ServerDateTimeFromAnswer, std::move(done));
}

void ServerTime::IsNewDay(engine::PrefStore& prefs, const std::string& name, std::function<void(bool)> done) {
    RequestDate([&prefs, key = PrefKey::ServerTime + name, done = std::move(done)](std::optional<std::string> date) {
        // The stored date is left alone on failure, so a later successful request can still report
        // the new day.
        if (!date) return done(false);
        std::string seen = prefs.GetString(key);
        // With nothing stored yet, the first valid answer counts as a new day.
        if (!seen.empty() && seen == *date) return done(false);
        // Stored before `done` runs, so of two requests under way on the same day only the first
        // answer reports true.
        prefs.SetString(key, *date);
        done(true);
    });
}
