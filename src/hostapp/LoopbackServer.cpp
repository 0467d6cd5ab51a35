/*
 * Runs a small HTTP server on its own thread, from construction to destruction. The constructor
 * registers the routes, binds a port, starts the thread and waits until it listens; the destructor
 * stops the server and joins the thread. Route functions run on that thread, so data they share
 * with other threads needs its own protection.
 */
#include "hostapp/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"

struct LoopbackServer::Listener {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended{false};
};

LoopbackServer::LoopbackServer(std::vector<Route> routes) : listener_(std::make_unique<Listener>()) {
    auto& server = listener_->server;
    for (Route& route : routes) {
        // Copied first, because the route itself is moved into the handler.
        const std::string path = route.path;
        server.Get(path, [route = std::move(route)](const httplib::Request&, httplib::Response& response) {
            response.set_content(route.body(), route.contentType);
        });
    }
    // One answer per connection: an idle client never holds up the shutdown.
    server.set_keep_alive_max_count(1);
    int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        engine::Log::Warning("the desktop host's web server cannot listen on 127.0.0.1");
        return;
    }
    listener_->thread = std::thread([listener = listener_.get()] {
        listener->server.listen_after_bind();
        listener->ended = true;
    });
    // stop() only reaches a server that is already listening.
    while (!server.is_running() && !listener_->ended) std::this_thread::yield();
    port_ = port;
}

LoopbackServer::~LoopbackServer() {
    listener_->server.stop();
    // The thread uses the Listener through a raw pointer, so it must finish before that is
    // destroyed. After a failed bind there is no thread to join.
    if (listener_->thread.joinable()) listener_->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    if (port_ <= 0) return {};
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}
