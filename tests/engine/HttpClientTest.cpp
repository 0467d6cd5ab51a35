/*
 * Sends real requests to servers on this machine and to local files, and checks that each one ends
 * in a result handed over by a poll. The servers stand for the ways a request can go: an answer,
 * an error status, a refused connection, silence, a body without end. The first tests poll a
 * client themselves to watch threads and pending counts; the later ones use Fetch, which runs a
 * single request to its end and returns the result.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <thread>

#include "../LoopbackServer.h"
#include "../TestAssets.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

using engine::HttpClient;
using engine::HttpResult;
using namespace std::chrono_literals;

// Far above the bodies of the tests that use it, so the limit plays no part in them.
constexpr std::size_t kLimit = 1 << 20;

TEST(HttpClient, AnswersAndFailuresReachTheMainThreadThroughPoll) {
    AnsweringServer server;
    RawPort silent(true);
    RawPort closed(false);
    struct Case {
        const char* name;
        // Called only when the request is made: two cases share one server, which must hold the
        // answer of the case at hand.
        std::function<std::string()> prepare;
        bool ok;
        long status;
        std::string body;
        // Only a piece of the message. An empty piece is found in any string, so the successful
        // case passes the same check.
        std::string errorPart;
    };
    for (const Case& c : {
             Case{"answer", [&] { server.Answer("{\"a\":1}"); return server.Url(); }, true, 200, "{\"a\":1}", ""},
             Case{"not found", [&] { server.Answer("gone", 404); return server.Url(); }, false, 404, "gone", "HTTP 404"},
             Case{"closed port", [&] { return closed.Url(); }, false, 0, "", "onnect"},
             Case{"never answers", [&] { return silent.Url(); }, false, 0, "", "timed out"},
         }) {
        SCOPED_TRACE(c.name);
        HttpClient http;
        std::optional<HttpResult> result;
        std::thread::id calledOn;
        http.Get(c.prepare(), 300ms, kLimit, [&](const HttpResult& r) {
            result = r;
            calledOn = std::this_thread::get_id();
        });
        // Even a refused connection is still pending here, because no result is delivered before a
        // poll.
        EXPECT_EQ(http.Pending(), 1);
        ASSERT_TRUE(PollUntil(http, [&] { return result.has_value(); }));
        // The callback runs on the thread that polls, so it may touch that thread's data without a
        // lock.
        EXPECT_EQ(calledOn, std::this_thread::get_id());
        // A 404 counts as a failure, yet its status and body are still passed on; without any
        // answer the status is 0.
        EXPECT_EQ(result->ok, c.ok);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
        // Pieces such as "onnect" leave out the first letter so that a capital or a small one
        // matches.
        EXPECT_NE(result->error.find(c.errorPart), std::string::npos) << result->error;
        EXPECT_EQ(http.Pending(), 0);
    }
}

TEST(HttpClient, AFileAddressIsReadAMissingFileFails) {
    TempDir dir;
    const auto file = dir.Path() / "picture.png";
    std::ofstream(file, std::ios::binary) << "bytes";
    // The path begins with a slash, so the address has three in a row and its host is empty.
    for (const auto& [url, ok] : {std::pair{"file://" + file.string(), true},
                                  std::pair{"file://" + (dir.Path() / "missing.png").string(), false}}) {
        SCOPED_TRACE(url);
        HttpClient http;
        std::optional<HttpResult> result;
        http.Get(url, 1000ms, kLimit, [&](const HttpResult& r) { result = r; });
        ASSERT_TRUE(PollUntil(http, [&] { return result.has_value(); }));
        EXPECT_EQ(result->ok, ok) << result->error;
        EXPECT_EQ(result->body, ok ? "bytes" : "");
    }
}

TEST(HttpClient, ASilentServerHoldsBackNeitherOtherRequestsNorFrames) {
    AnsweringServer server;
    server.Answer("fast");
    RawPort silent(true);
    HttpClient http;
    bool slowDone = false;
    std::string fastBody;
    // The silent request goes first: a client working through its requests one at a time would
    // come to the fast one only after a minute.
    http.Get(silent.Url(), 60s, kLimit, [&](const HttpResult&) { slowDone = true; });
    http.Get(server.Url(), 5s, kLimit, [&](const HttpResult& r) { fastBody = r.body; });

    // Frames go on while both are out; a blocking poll would wait the silent server's minute.
    engine::Scene scene;
    ASSERT_TRUE(PollUntil(http, [&] {
        scene.Tick(16667);
        return !fastBody.empty();
    }));
    EXPECT_EQ(fastBody, "fast");
    EXPECT_FALSE(slowDone);
    EXPECT_EQ(http.Pending(), 1);
    // Leaving the client abandons the silent request without waiting for its minute.
}

// The result of one request, polled for.
HttpResult Fetch(const std::string& url, std::size_t maxBytes) {
    HttpClient http;
    std::optional<HttpResult> result;
    http.Get(url, 5s, maxBytes, [&](const HttpResult& r) { result = r; });
    // An ASSERT cannot be used in a function that returns a value. After a timeout the default
    // result is returned instead, so the empty optional is not read.
    EXPECT_TRUE(PollUntil(http, [&] { return result.has_value(); })) << url;
    return result.value_or(HttpResult{});
}

TEST(HttpClient, ABodyPastItsLimitEndsTheRequestWithAnError) {
    AnsweringServer server;
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool ok;
    };
    // The limit itself is allowed: 1000 bytes pass and 1001 do not. The endless body has no total
    // to compare, so its bytes have to be counted as they arrive.
    for (const Case& c : {
             Case{"at the limit", [&] { server.Answer(std::string(1000, 'a')); }, true},
             Case{"one byte past it (announced)", [&] { server.Answer(std::string(1001, 'a')); }, false},
             Case{"a body that never ends", [&] { server.AnswerEndlessly(); }, false},
         }) {
        SCOPED_TRACE(c.name);
        c.answer();
        const HttpResult result = Fetch(server.Url("/avatar.png"), 1000);
        EXPECT_EQ(result.ok, c.ok) << result.error;
        if (c.ok) {
            EXPECT_EQ(result.body.size(), 1000u);
        } else {
            EXPECT_NE(result.error.find("larger than 1000 bytes"), std::string::npos) << result.error;
            EXPECT_EQ(result.body, "") << "the bytes of a refused body are dropped";
        }
    }
}

TEST(HttpClient, AFileAddressReadsOnlyARegularFileOfAtMostTheLimit) {
    TempDir dir;
    const auto file = dir.Path() / "picture.png";
    // Exactly 1000 bytes, so the limits 1000 and 999 below fall on either side of the file's size.
    std::ofstream(file, std::ios::binary) << std::string(1000, 'p');
    const auto pipe = dir.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // no one writes: opening it for reading would wait for ever
    struct Case {
        std::string url;
        std::size_t maxBytes;
        std::string errorPart;  // empty: read
    };
    // The address is decoded before the file is opened: %2E is the dot of the same picture, while
    // %00 would end a C path early and is refused. The devices can be read without end and the
    // pipe could block, so the kind of file matters as well as its size. The host may be empty or
    // localhost.
    for (const Case& c : {
             Case{"file://" + file.string(), 1000, ""},
             Case{"file://localhost" + file.string(), 1000, ""},
             Case{"file://" + dir.Path().string() + "/picture%2Epng", 1000, ""},
             Case{"file://" + file.string(), 999, "larger than 999 bytes"},
             Case{"file:///dev/zero", 1 << 20, "not a regular file"},
             Case{"file:///dev/urandom", 1 << 20, "not a regular file"},
             Case{"file://" + pipe.string(), 1 << 20, "not a regular file"},
             Case{"file://" + dir.Path().string(), 1 << 20, "not a regular file"},
             Case{"file://" + (dir.Path() / "missing.png").string(), 1 << 20, "cannot open"},
             Case{"file://elsewhere.example" + file.string(), 1 << 20, "not a file address of this machine"},
             Case{"file://" + file.string() + "%00.txt", 1 << 20, "cannot be read"},
         }) {
        SCOPED_TRACE(c.url);
        const HttpResult result = Fetch(c.url, c.maxBytes);
        EXPECT_EQ(result.ok, c.errorPart.empty()) << result.error;
        EXPECT_EQ(result.body.size(), c.errorPart.empty() ? 1000u : 0u);
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    }
}

TEST(HttpClient, SpeaksNoSchemeButHttpHttpsAndFile) {
    // Nothing has to listen on these ports: the expected error is about the protocol, not about a
    // failed connection.
    for (const char* url : {"dict://127.0.0.1:1/word", "gopher://127.0.0.1:1/", "ftp://127.0.0.1:1/a.png"}) {
        SCOPED_TRACE(url);
        const HttpResult result = Fetch(url, 1 << 20);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("rotocol"), std::string::npos) << result.error;
    }
}
