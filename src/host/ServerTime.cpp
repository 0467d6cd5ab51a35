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

}  // namespace

bool IsServerDate(std::string_view text) {
    if (text.size() != 10) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 4 || i == 7;
        if (dash ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::optional<std::string> ServerDateFromAnswer(std::string_view body) {
    const std::optional<nlohmann::json> answer = HostJson::Parse(body, "the server time answer");
    if (!answer) return std::nullopt;
    const JsonFields fields(*answer, "the server time answer");
    if (!fields.IsRecord()) return std::nullopt;
    const std::optional<std::string> time = fields.Text("sysTime2");
    if (!time) return std::nullopt;
    std::string date = time->substr(0, time->find(' '));
    // An empty or garbled date would count as a new day on every request.
    if (!IsServerDate(date)) return std::nullopt;
    return date;
}

void ServerTime::Configure(engine::HttpClient* http, std::string endpoint, std::chrono::milliseconds timeout) {
    g_http = http;
    g_endpoint = std::move(endpoint);
    g_timeout = timeout;
}

engine::HttpClient* ServerTime::Client() { return g_http; }
const std::string& ServerTime::Endpoint() { return g_endpoint; }

void ServerTime::RequestDate(std::function<void(std::optional<std::string>)> done) {
    if (!g_http || g_endpoint.empty()) {
        engine::Log::Warning("server time asked with no server-time endpoint set");
        done(std::nullopt);
        return;
    }
    g_http->Get(g_endpoint, g_timeout, kMaxAnswerBytes, [done = std::move(done)](const engine::HttpResult& result) {
        if (!result.ok) {
            engine::Log::Warning("server time request failed: " + result.error);
            done(std::nullopt);
            return;
        }
        auto date = ServerDateFromAnswer(result.body);
        if (!date) engine::Log::Warning("server time answer is not valid: '" + ShortenedForLog(result.body) + "'");
        done(date);
    });
}

void ServerTime::IsNewDay(engine::PrefStore& prefs, const std::string& name, std::function<void(bool)> done) {
    RequestDate([&prefs, key = PrefKey::ServerTime + name, done = std::move(done)](std::optional<std::string> date) {
        if (!date) return done(false);
        std::string seen = prefs.GetString(key);
        if (!seen.empty() && seen == *date) return done(false);
        prefs.SetString(key, *date);
        done(true);
    });
}
