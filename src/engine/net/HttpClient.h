// Plain HTTP GET requests (and file:// reads) that never block a frame. A worker thread carries
// every request at once (libcurl's multi interface), each with its own
// timeout and body limit; finished results wait in a queue until the main
// thread polls, once per frame, and the callbacks run there, in the order
// results arrived. Addresses come from outside (a host's avatar, a logo's
// path), so only http, https and file are spoken, a body past its limit ends
// its request with an error, and a file:// address reads a regular file only
// (never a device, a pipe or a folder), at most its limit.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResult {
    bool ok = false;    // the transfer completed with a 2xx status (a file:// read: it was read)
    long status = 0;    // the HTTP status; 0 when no answer came
    std::string body;
    std::string error;  // why it failed ("Timeout was reached", "HTTP 404", ...)
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResult&)>;

    HttpClient();
    // Stops the worker at once: running requests are abandoned, undelivered results dropped.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. `done` runs from a later Poll. A body of more than
    // `maxBytes` fails the request (its bytes are dropped).
    void Get(std::string url, std::chrono::milliseconds timeout, std::size_t maxBytes, Done done);
    // Main thread: runs the callbacks of finished requests.
    void Poll();
    // Requests sent and not yet delivered by Poll.
    int Pending() const { return pending_; }

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
    int pending_ = 0;
};

}  // namespace engine
