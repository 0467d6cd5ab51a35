#include "hostapp/TimeServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

std::string LocalTimeText(const std::tm& local, const char* format) {
    std::ostringstream text;
    text << std::put_time(&local, format);
    return text.str();
}

std::tm LocalNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

std::string LocalTimeNow() { return LocalTimeText(LocalNow(), "%Y-%m-%d %H:%M:%S"); }

std::string LocalServerTimeAnswer() {
    return nlohmann::json{{"sysTime1", LocalTimeText(LocalNow(), "%Y%m%d%H%M%S")}, {"sysTime2", LocalTimeNow()}}
        .dump();
}

struct TimeServer::Listener {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended{false};
};

TimeServer::TimeServer() : listener_(std::make_unique<Listener>()) {
    auto& server = listener_->server;
    server.Get(kPath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(LocalServerTimeAnswer(), "application/json");
    });
    // One answer per connection: an idle client never holds up the shutdown.
    server.set_keep_alive_max_count(1);
    int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        engine::Log::Warning("the desktop host's server-time service cannot listen on 127.0.0.1");
        return;
    }
    listener_->thread = std::thread([listener = listener_.get()] {
        listener->server.listen_after_bind();
        listener->ended = true;
    });
    // stop() only reaches a server that is already listening.
    while (!server.is_running() && !listener_->ended) std::this_thread::yield();
    url_ = "http://127.0.0.1:" + std::to_string(port) + kPath;
}

TimeServer::~TimeServer() {
    listener_->server.stop();
    if (listener_->thread.joinable()) listener_->thread.join();
}
