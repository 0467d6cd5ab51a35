// Host callbacks: the host addresses an object by name and calls one of its
// methods by name with texts. Components register the callbacks they accept;
// a posted callback waits in a queue and is delivered on the main thread
// between frames. An unknown object or method is logged and dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class HostCallbacks {
public:
    using Args = std::vector<std::string>;
    using Handler = std::function<void(const Args&)>;
    // Names one registration, so that its owner removes only its own.
    using Token = std::uint64_t;

    // The one dispatcher of the run (set by the app; null before).
    static HostCallbacks* Instance();
    static void SetInstance(HostCallbacks* dispatcher);

    // `minArgs` texts are guaranteed to the handler: missing ones arrive empty.
    Token Register(const std::string& object, const std::string& method, Handler handler, std::size_t minArgs = 1);
    void Unregister(const std::string& object);
    // Removes the handler of object.method only while it is still the registration `token`.
    void Unregister(const std::string& object, const std::string& method, Token token);

    // Any thread may post.
    void Post(std::string object, std::string method, Args args);
    // Main thread: delivers what was posted, in order.
    void DeliverPending();

    bool Has(const std::string& object, const std::string& method) const;

private:
    struct Entry {
        Handler handler;
        std::size_t minArgs;
        Token token;
    };
    struct Posted {
        std::string object;
        std::string method;
        Args args;
    };
    std::map<std::pair<std::string, std::string>, Entry> handlers_;
    std::mutex queueMutex_;
    std::vector<Posted> queue_;
};

// The host callbacks one owner registered, removed together when it drops them
// or goes; only its own registrations are removed.
class HostSubscriptions {
public:
    HostSubscriptions() = default;
    HostSubscriptions(const HostSubscriptions&) = delete;
    HostSubscriptions& operator=(const HostSubscriptions&) = delete;
    ~HostSubscriptions() { Drop(); }

    // False (nothing registered) when the run has no dispatcher.
    bool Add(const std::string& object, const std::string& method, HostCallbacks::Handler handler,
             std::size_t minArgs = 1);
    void Drop();

private:
    struct Subscription {
        std::string object, method;
        HostCallbacks::Token token;
    };
    std::vector<Subscription> subscriptions_;
};
