/*
 * Sends callbacks and texts between Java and the game and checks that they arrive complete, in
 * order and on the right thread. Java helper classes do the sending, GameMessages queues what they
 * send, and handlers registered in a HostCallbacks run when a game frame or DeliverPending empties
 * the queue. The connection is shared by the whole process, so a test that needs the unconnected
 * state first calls Connect(nullptr), and ConnectedCallbacks disconnects again at the end of its
 * scope. Handlers are registered before delivery.
 */
#include <gtest/gtest.h>

#include <thread>

#include "../LogWatch.h"
#include "../app/DriverFixture.h"
#include "JniTestRig.h"
#include "app/StarfoldGame.h"
#include "host/HostCallbacks.h"
#include "jni/GameMessages.h"

namespace {

// The thread id is taken inside the handler, so it tells where the callback ran and not where it
// was sent.
struct Received {
    std::string method;
    HostCallbacks::Args args;
    std::thread::id thread;
};

// Hex code points, written the way the Java side reads them.
struct Sample {
    const char* name;
    std::string utf8;
    const char* codePoints;
};
// These samples catch a bridge that mixes up encodings: U+1F389 is one code point but two UTF-16
// units in Java and four bytes in UTF-8. The embedded NUL needs the explicit length 3, as a plain
// literal would end after "a".
const Sample kSamples[] = {
    {"accented Latin", "Pagamento concluído", "50 61 67 61 6D 65 6E 74 6F 20 63 6F 6E 63 6C 75 ED 64 6F"},
    {"Hebrew, right to left", "שלום", "5E9 5DC 5D5 5DD"},
    {"Arabic with its currency", "د.إ 12", "62F 2E 625 20 31 32"},
    {"Devanagari with a conjunct", "नमस्ते", "928 92E 938 94D 924 947"},
    {"emoji past U+FFFF", "🎉 💰", "1F389 20 1F4B0"},
    {"an embedded NUL", std::string("a\0b", 3), "61 0 62"},
    {"nothing", "", ""},
};

}  // namespace

TEST(GameMessages, CallbacksFromAJavaThreadRunOnTheGamesMainThreadBetweenFramesInOrder) {
    DriverRun run;
    run.Run("frames 1\n");
    HostCallbacks& callbacks = run.driver.Game().Callbacks();
    std::vector<Received> received;
    for (const char* method : {"Count", "Pair"}) {
        // method is captured by value because the loop variable changes; received is shared by
        // both handlers and needs no lock, since they run on the test's own thread.
        callbacks.Register("Counter", method, [&received, method](const HostCallbacks::Args& args) {
            received.push_back({method, args, std::this_thread::get_id()});
        });
    }
    ConnectedCallbacks connected(callbacks);
    constexpr int kCount = 1000;
    CallStatic("starfold/test/CallbackSender", "start", "(I)V", {jvalue{.i = kCount}});
    // Joining the sender first makes the empty check meaningful: the callbacks have been sent by
    // then and are held back by the queue, not by timing.
    CallStatic("starfold/test/CallbackSender", "join", "()V");
    EXPECT_TRUE(received.empty()) << "nothing runs until the game's next frame";
    run.Run("frames 1\n");
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        const Received& r = received[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.thread, std::this_thread::get_id());
        // Even numbers arrive through Count with one argument, odd ones through Pair with two: 6
        // gives {"6"}, 7 gives {"7", "second 7"}.
        if (i % 2 == 0) {
            EXPECT_EQ(r.method, "Count");
            EXPECT_EQ(r.args, HostCallbacks::Args{std::to_string(i)});
        } else {
            EXPECT_EQ(r.method, "Pair");
            EXPECT_EQ(r.args, (HostCallbacks::Args{std::to_string(i), "second " + std::to_string(i)}));
        }
    }
}

TEST(GameMessages, CallbacksSentBeforeTheGameIsConnectedWaitForIt) {
    // Puts the process into the unconnected state whatever ran before. The code points 52 70 sent
    // next spell "Rp".
    GameMessages::Connect(nullptr);
    CallStatic("starfold/test/CallbackSender", "sendCodePoints", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               {JavaText("SplashPanel"), JavaText("GoogleLoginCallback"), JavaText("52 70")});
    HostCallbacks callbacks;
    std::vector<std::string> units;
    callbacks.Register("SplashPanel", "GoogleLoginCallback", [&](const HostCallbacks::Args& a) { units.push_back(a[0]); });
    ConnectedCallbacks connected(callbacks);
    callbacks.DeliverPending();
    EXPECT_EQ(units, std::vector<std::string>{"Rp"});
}

TEST(GameMessages, AHostThatKeepsSendingBeforeTheGameConnectsFillsABoundedQueueAndTheDropsAreLogged) {
    GameMessages::Connect(nullptr);
    LogWatch drops("dropped");
    // Exceeds the limit by 40, so the numbers from 0 to kMostWaiting - 1 are kept and the last 40
    // are the ones dropped, which is the count expected in the final log line.
    const int sent = static_cast<int>(GameMessages::kMostWaiting) + 40;
    CallStatic("starfold/test/CallbackSender", "start", "(I)V", {jvalue{.i = sent}});
    CallStatic("starfold/test/CallbackSender", "join", "()V");
    HostCallbacks callbacks;
    std::vector<std::string> received;
    for (const char* method : {"Count", "Pair"}) {
        callbacks.Register("Counter", method, [&](const HostCallbacks::Args& a) { received.push_back(a[0]); });
    }
    ConnectedCallbacks connected(callbacks);
    callbacks.DeliverPending();
    ASSERT_EQ(received.size(), GameMessages::kMostWaiting) << "the first ones, in order";
    EXPECT_EQ(received.front(), "0");
    EXPECT_EQ(received.back(), std::to_string(GameMessages::kMostWaiting - 1));
    ASSERT_FALSE(drops.seen.empty());
    // The first number dropped is kMostWaiting itself. The sender uses Count for even numbers, so
    // this check relies on an even limit.
    EXPECT_NE(drops.seen.front().find("Counter.Count"), std::string::npos) << drops.seen.front();
    EXPECT_LE(drops.seen.size(), 11u) << "a flood is counted, not logged line by line";
    EXPECT_NE(drops.seen.back().find("40 host callbacks"), std::string::npos) << drops.seen.back();

    // Connected, nothing is dropped.
    received.clear();
    CallStatic("starfold/test/CallbackSender", "start", "(I)V", {jvalue{.i = sent}});
    CallStatic("starfold/test/CallbackSender", "join", "()V");
    callbacks.DeliverPending();
    EXPECT_EQ(received.size(), static_cast<std::size_t>(sent));
}

TEST(GameMessages, TextsSurviveTheBridgeBothWays) {
    RecordingJavaHost host;
    HostCallbacks callbacks;
    std::vector<HostCallbacks::Args> received;
    callbacks.Register("Receiver", "Text", [&](const HostCallbacks::Args& a) { received.push_back(a); }, 2);
    ConnectedCallbacks connected(callbacks);
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.name);
        // Game to host: an argument, as the Java host reads it.
        host.bridge.Call(HostMethodNamed("report"), {s.utf8});
        host.TakeCalls();
        // Comparing hex code points keeps the answer in ASCII, which CallStaticText requires, and
        // keeps the check independent of the text conversion under test.
        EXPECT_EQ(CallStaticText(kRecorder, "codePointsOfArgument", "(I)Ljava/lang/String;", {jvalue{.i = 0}}),
                  s.codePoints);
        // Host to game: an answer, and a callback from a Java thread.
        host.Answer("getUserId", "codePoints", s.codePoints);
        EXPECT_EQ(host.bridge.Call(HostMethodNamed("getUserId"), {}), HostResult(s.utf8));
        received.clear();
        CallStatic("starfold/test/CallbackSender", "sendCodePoints", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   {JavaText("Receiver"), JavaText("Text"), JavaText(s.codePoints)});
        callbacks.DeliverPending();
        ASSERT_EQ(received.size(), 1u);
        // The sender passes the code point list along as a second argument, next to the text built
        // from it.
        EXPECT_EQ(received[0], (HostCallbacks::Args{s.utf8, s.codePoints}));
    }
}
