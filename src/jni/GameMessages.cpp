/*
 * Carries text callbacks from Java threads to the game's dispatcher, holding them back while there
 * is none. SendOne and SendTwo differ only in their number of texts and both end in Post, which
 * copies the strings and then hands on, queues or drops the message. Connect sets the dispatcher
 * and empties the queue under the same mutex, so messages keep their order across the switch.
 */
#include "jni/GameMessages.h"

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "host/HostCallbacks.h"
#include "jni/JavaThread.h"

namespace {

// Holds C++ copies because the jstring arguments are local references that end with the native
// call.
struct Waiting {
    std::string object;
    std::string method;
    HostCallbacks::Args args;
};

// Guards the three variables below; it is not recursive, so a dispatcher's Post must not call back
// into this namespace.
std::mutex g_mutex;
HostCallbacks* g_dispatcher = nullptr;
std::vector<Waiting> g_waiting;
std::size_t g_dropped = 0;  // since the queue was last handed on

// The first drops are named one by one; the rest are counted, and the count is told at Connect.
constexpr std::size_t kDropsNamed = 10;

void Post(JNIEnv* env, jstring object, jstring method, std::initializer_list<jstring> texts) {
    // The strings are converted before the lock is taken, so other threads do not wait on JNI
    // work.
    Waiting message{FromJavaString(env, object), FromJavaString(env, method), {}};
    for (jstring text : texts) message.args.push_back(FromJavaString(env, text));
    std::lock_guard lock(g_mutex);
    if (g_dispatcher) {
        g_dispatcher->Post(std::move(message.object), std::move(message.method), std::move(message.args));
    } else if (g_waiting.size() < GameMessages::kMostWaiting) {
        g_waiting.push_back(std::move(message));
    } else if (++g_dropped <= kDropsNamed) {
        engine::Log::Warning("host callback " + message.object + "." + message.method + " dropped: " +
                             std::to_string(GameMessages::kMostWaiting) + " already wait for the game to connect");
    }
}

void JNICALL SendOne(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    Post(env, object, method, {text});
}

void JNICALL SendTwo(JNIEnv* env, jclass, jstring object, jstring method, jstring first, jstring second) {
    Post(env, object, method, {first, second});
}

}  // namespace

bool GameMessages::RegisterNatives(JNIEnv* env, jclass messagesClass) {
    static const JNINativeMethod natives[] = {
        {const_cast<char*>("send"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendOne)},
        {const_cast<char*>("send"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendTwo)},
    };
    // Both natives are named "send"; the signature tells the JVM which overload each one serves.
    if (messagesClass && env->RegisterNatives(messagesClass, natives, 2) == JNI_OK) return true;
    engine::Log::Error(std::string("the host's callbacks cannot reach the game: ") + kClass +
                       " does not declare its natives " + TakeJavaException(env));
    return false;
}

void GameMessages::Connect(HostCallbacks* dispatcher) {
    std::lock_guard lock(g_mutex);
    g_dispatcher = dispatcher;
    // Disconnecting keeps the queue and the drop count for the next dispatcher.
    if (!dispatcher) return;
    if (g_dropped > 0) {
        engine::Log::Warning(std::to_string(g_dropped) + " host callbacks sent before the game connected were dropped; the first " +
                             std::to_string(GameMessages::kMostWaiting) + " are delivered");
        g_dropped = 0;
    }
    // Still under the lock, so a callback sent meanwhile cannot overtake the older ones.
    for (Waiting& message : g_waiting) {
        dispatcher->Post(std::move(message.object), std::move(message.method), std::move(message.args));
    }
    g_waiting.clear();
}
