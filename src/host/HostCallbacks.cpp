/*
 * Queues callbacks from the host and later runs the handler registered for each object and method
 * name. Post repairs the texts and appends under the lock; DeliverPending takes the whole queue
 * and calls the handlers on its own thread. HostSubscriptions remembers the tokens of what an
 * owner registered, so that Drop removes just those. The mutex covers the queue only, so
 * registering and delivering must happen on one thread.
 */
#include "host/HostCallbacks.h"

#include <atomic>

#include "engine/core/Log.h"
#include "host/CallbackText.h"

namespace {
HostCallbacks* g_instance = nullptr;
// Unique across dispatchers, so a stale owner can never remove a newer handler.
std::atomic<HostCallbacks::Token> g_nextToken{1};
}  // namespace

HostCallbacks* HostCallbacks::Instance() { return g_instance; }
void HostCallbacks::SetInstance(HostCallbacks* dispatcher) { g_instance = dispatcher; }

HostCallbacks::Token HostCallbacks::Register(const std::string& object, const std::string& method, Handler handler,
                                             std::size_t minArgs) {
    const Token token = g_nextToken++;
    // A second registration under the same names replaces the first and gets a new token.
    handlers_[{object, method}] = Entry{std::move(handler), minArgs, token};
    return token;
}

void HostCallbacks::Unregister(const std::string& object) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first.first == object; });
}

void HostCallbacks::Unregister(const std::string& object, const std::string& method, Token token) {
    auto it = handlers_.find({object, method});
    // The token guards against a late removal: if one owner registered with token 5 and another
    // replaced it with token 6, a removal with 5 leaves the newer handler in place.
    if (it != handlers_.end() && it->second.token == token) handlers_.erase(it);
}

bool HostCallbacks::Has(const std::string& object, const std::string& method) const {
    return handlers_.contains({object, method});
}

void HostCallbacks::Post(std::string object, std::string method, Args args) {
    // Everything inside takes texts as UTF-8.
    object = ValidHostText(std::move(object), "a callback's receiver");
    // The name is repaired before the arguments, because it labels them in the log.
    method = ValidHostText(std::move(method), "a callback's name");
    for (std::string& arg : args) arg = ValidHostText(std::move(arg), method);
    std::lock_guard lock(queueMutex_);
    queue_.push_back({std::move(object), std::move(method), std::move(args)});
}

void HostCallbacks::DeliverPending() {
    std::vector<Posted> batch;
    {
        std::lock_guard lock(queueMutex_);
        // Handlers run without the lock, so they may call Post themselves; what they post waits
        // for the next DeliverPending.
        batch.swap(queue_);
    }
    for (Posted& p : batch) {
        // Looked up per callback, not once per batch: if an earlier handler unregisters this one,
        // the callback is dropped with a warning.
        auto it = handlers_.find({p.object, p.method});
        if (it == handlers_.end()) {
            engine::Log::Warning("host callback to an unknown receiver dropped: " + ShortenedForLog(p.object) + "." +
                                 ShortenedForLog(p.method) + "(" +
                                 ShortenedForLog(p.args.empty() ? std::string() : p.args.front()) + ")");
            continue;
        }
        // Missing arguments become empty strings, so a handler registered with minArgs 2 can read
        // args[1] even when the host sent one text. Extra arguments are kept.
        if (p.args.size() < it->second.minArgs) p.args.resize(it->second.minArgs);
        Handler handler = it->second.handler;  // a handler may register or unregister others
        handler(p.args);
    }
}

bool HostSubscriptions::Add(const std::string& object, const std::string& method, HostCallbacks::Handler handler,
                            std::size_t minArgs) {
    HostCallbacks* callbacks = HostCallbacks::Instance();
    // With no dispatcher nothing is recorded, so the caller must check the result and may add
    // again later.
    if (!callbacks) return false;
    subscriptions_.push_back({object, method, callbacks->Register(object, method, std::move(handler), minArgs)});
    return true;
}

void HostSubscriptions::Drop() {
    if (HostCallbacks* callbacks = HostCallbacks::Instance()) {
        // If the dispatcher was replaced since Add, the old tokens match nothing in the new one
        // and its handlers stay.
        for (const Subscription& s : subscriptions_) callbacks->Unregister(s.object, s.method, s.token);
    }
    subscriptions_.clear();
}
