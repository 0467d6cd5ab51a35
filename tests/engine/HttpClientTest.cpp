/*
 * Runs the HTTP client against servers on this machine and against files, and checks what reaches
 * the caller. Get returns at once and counts as pending; the callback comes later, on the thread
 * that polls, and then the request is no longer pending. Failures take the same path as answers,
 * with ok false and an error text, so a caller has one place to handle both.
 */
#include <gtest/gtest.h>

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

TEST(HttpClient, AnswersAndFailuresReachTheMainThreadThroughPoll) {
    AnsweringServer server;
    RawPort silent(true);
    RawPort closed(false);
    struct Case {
        const char* name;
        // Called just before the request, because the cases share one server and its answer has to
        // be set for the case at hand.
        std::function<std::string()> prepare;
        bool ok;
        long status;
        std::string body;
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
        http.Get(c.prepare(), 300ms, [&](const HttpResult& r) {
            result = r;
            calledOn = std::this_thread::get_id();
        });
        EXPECT_EQ(http.Pending(), 1);
        ASSERT_TRUE(PollUntil(http, [&] { return result.has_value(); }));
        EXPECT_EQ(calledOn, std::this_thread::get_id());
        EXPECT_EQ(result->ok, c.ok);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
        // An empty part is found in any text, so the successful case puts no demand on the error.
        // The part "onnect" matches with either a capital or a small first letter.
        EXPECT_NE(result->error.find(c.errorPart), std::string::npos) << result->error;
        EXPECT_EQ(http.Pending(), 0);
    }
}

TEST(HttpClient, AFileAddressIsReadAMissingFileFails) {
    TempDir dir;
    const auto file = dir.Path() / "picture.png";
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the request reads it.
    std::ofstream(file, std::ios::binary) << "bytes";
    for (const auto& [url, ok] : {std::pair{"file://" + file.string(), true},
                                  std::pair{"file://" + (dir.Path() / "missing.png").string(), false}}) {
        SCOPED_TRACE(url);
        HttpClient http;
        std::optional<HttpResult> result;
        http.Get(url, 1000ms, [&](const HttpResult& r) { result = r; });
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
    http.Get(silent.Url(), 60s, [&](const HttpResult&) { slowDone = true; });
    http.Get(server.Url(), 5s, [&](const HttpResult& r) { fastBody = r.body; });

    // Frames go on while both are out; a blocking poll would wait the silent server's minute.
    engine::Scene scene;
    // The predicate also runs one frame per poll. A body that is no longer empty marks the fast
    // request as done; should it fail without a body, PollUntil does not succeed and the test
    // stops here.
    ASSERT_TRUE(PollUntil(http, [&] {
        scene.Tick(16667);
        return !fastBody.empty();
    }));
    EXPECT_EQ(fastBody, "fast");
    EXPECT_FALSE(slowDone);
    // The one still pending is the silent request, whose limit of 60 s is far from over.
    EXPECT_EQ(http.Pending(), 1);
    // Leaving the client abandons the silent request without waiting for its minute.
}
