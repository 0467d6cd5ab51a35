// Local HTTP servers on 127.0.0.1 for the web-request tests: one that answers
// what the test sets, one that accepts connections and never answers, and a
// port where nothing listens.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"

// Answers GET on every path with the status and body set last (or a body
// that never ends), and remembers the paths asked.
class AnsweringServer {
public:
    AnsweringServer() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            paths_.push_back(request.path);
            response.status = status_;
            if (endless_) {
                // Chunks for as long as the client takes them; no length is announced.
                response.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
                    static const std::string chunk(64 * 1024, 'x');
                    return sink.write(chunk.data(), chunk.size());
                });
                return;
            }
            response.set_content(body_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            ended_ = true;
        });
        while (!server_.is_running() && !ended_) std::this_thread::yield();
    }
    ~AnsweringServer() {
        server_.stop();
        thread_.join();
    }
    void Answer(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
        endless_ = false;
    }
    void AnswerEndlessly() {
        std::lock_guard lock(mutex_);
        status_ = 200;
        endless_ = true;
    }
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    std::string Url(const std::string& path = "/api/getSysTime.do") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> ended_{false};
    std::mutex mutex_;
    std::string body_;
    std::vector<std::string> paths_;
    int status_ = 200;
    bool endless_ = false;
    int port_ = 0;
};

// A bound socket on 127.0.0.1; listening, it takes connections (the kernel
// completes them) and never answers; closed, its port refuses them.
class RawPort {
public:
    explicit RawPort(bool listening) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t length = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
        if (listening) {
            listen(fd_, 8);
        } else {
            close(fd_);
            fd_ = -1;
        }
    }
    ~RawPort() {
        if (fd_ >= 0) close(fd_);
    }
    RawPort(const RawPort&) = delete;
    RawPort& operator=(const RawPort&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/getSysTime.do"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Polls the client until `done` holds; a bounded real wait for the network
// only, never a timing check. False when the network took too long.
inline bool PollUntil(engine::HttpClient& http, const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        http.Poll();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
