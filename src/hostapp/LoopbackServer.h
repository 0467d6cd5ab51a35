// The desktop host app's small web server on the loopback interface: GET on
// a few fixed paths, each answered with what its function makes at the time
// of the request, one answer per connection. It listens on 127.0.0.1 at a
// free port from construction to destruction.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LoopbackServer {
public:
    struct Route {
        std::string path;
        std::string contentType;
        std::function<std::string()> body;  // called on the server's thread
    };

    explicit LoopbackServer(std::vector<Route> routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The address of `path` on this server; empty when it could not listen (logged).
    std::string Url(std::string_view path) const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
    int port_ = 0;
};
