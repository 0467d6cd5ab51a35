/*
 * Tests how the server's date is read from its JSON answer and turned into a once-a-day "new day"
 * answer. The date part of sysTime2 is compared with the one stored under "ServerTime" plus a
 * feature's name; a different date is stored and answered with true. The parsing tests call the
 * functions directly, while the others send requests over the loopback network to servers that
 * answer, fail or stay silent as the case demands. ServerTime keeps its client and endpoint in
 * static state, so a rig sets them for its lifetime and clears them at its end.
 */
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "../LoopbackServer.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PrefStore.h"
#include "host/ServerTime.h"
#include "host/TavikUtility.h"
#include "hostapp/LoopbackServer.h"
#include "hostapp/TimeServer.h"

namespace {

// sysTime1 stays the same whatever sysTime2 says, so code that read the wrong field would miss the
// changes of day.
std::string Answer(const std::string& sysTime2) {
    return nlohmann::json{{"sysTime1", "1766448000000"}, {"sysTime2", sysTime2}}.dump();
}

// Points the static ServerTime at its own client. The destructor's body runs before the members
// are destroyed, so ServerTime has let go of the client by the time it is gone.
struct ServerTimeRig {
    engine::HttpClient http;
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::OpenInMemory();
    explicit ServerTimeRig(const std::string& endpoint) {
        engine::Log::SetEcho(false, false);
        ServerTime::Configure(&http, endpoint, std::chrono::milliseconds(300));
    }
    ~ServerTimeRig() {
        ServerTime::Configure(nullptr, "");
        engine::Log::SetEcho(true, false);
    }
    // The new-day answer for `name`, waiting on the network only.
    std::optional<bool> NewDay(const std::string& name) {
        // An empty result means that no answer came while polling. It differs from false, so a
        // test that expects false also fails when the callback is not called.
        std::optional<bool> answer;
        TavikUtility::GetServerTime(*prefs, name, [&](bool newDay) { answer = newDay; });
        if (!PollUntil(http, [&] { return answer.has_value(); })) return std::nullopt;
        return answer;
    }
};

}  // namespace

// The date is the first ten characters of a sysTime2 text written as year-month-day, and a time or
// " CST" after it does no harm. Nothing is repaired: a number, a leading space, another order of
// the parts or a missing last brace gives no date, and sysTime1 is not used instead.
TEST(ServerTime, DatePartOfTheAnswer) {
    struct Case {
        const char* body;
        std::optional<std::string> date;
    };
    for (const Case& c : {
             Case{R"({"sysTime1":"x","sysTime2":"2026-12-23 23:59:59"})", "2026-12-23"},
             Case{R"({"sysTime2":"2026-01-02"})", "2026-01-02"},
             Case{R"({"sysTime2":"2026-01-02 00:00:00 CST"})", "2026-01-02"},
             Case{"not json", std::nullopt},
             Case{"", std::nullopt},
             Case{R"(["2026-12-23 10:00:00"])", std::nullopt},
             Case{R"({"sysTime1":"2026-12-23 10:00:00"})", std::nullopt},
             Case{R"({"sysTime2":20261223})", std::nullopt},
             Case{R"({"sysTime2":""})", std::nullopt},
             Case{R"({"sysTime2":" 2026-12-23"})", std::nullopt},
             Case{R"({"sysTime2":"23/12/2026 10:00:00"})", std::nullopt},
             Case{R"({"sysTime2":"2026-12-23 10:00:00")", std::nullopt},
         }) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(ServerDateFromAnswer(c.body), c.date);
    }
}

// Stricter than the date: the text must be exactly a date, one space and a two-digit time with
// colons. "2026-01-02" and "2026-01-02 00:00:00 CST" both give a date in the test above but no
// time here.
TEST(ServerTime, TheWholeTimeOfTheAnswer) {
    struct Case {
        const char* body;
        std::optional<std::string> time;
    };
    for (const Case& c : {
             Case{R"({"sysTime1":"x","sysTime2":"2026-12-23 23:59:59"})", "2026-12-23 23:59:59"},
             Case{R"({"sysTime2":"2026-01-02"})", std::nullopt},
             Case{R"({"sysTime2":"2026-01-02 00:00:00 CST"})", std::nullopt},
             Case{R"({"sysTime2":"2026-01-02 0:00:00"})", std::nullopt},
             Case{R"({"sysTime2":"2026-01-02T00:00:00"})", std::nullopt},
             Case{R"({"sysTime2":"2026-01-02 00-00-00"})", std::nullopt},
             Case{"not json", std::nullopt},
         }) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(ServerDateTimeFromAnswer(c.body), c.time);
    }
}

// A true answer is used up by asking, because it stores the date: the same question on the same
// server day gets false. A feature must therefore ask under its own name and act on the first
// true.
TEST(ServerTime, NewDayOncePerServerDayAndName) {
    AnsweringServer server;
    ServerTimeRig rig(server.Url());
    server.Answer(Answer("2026-12-23 08:00:00"));
    EXPECT_EQ(rig.NewDay("Now"), true);
    EXPECT_EQ(rig.NewDay("Now"), false) << "same server day";
    EXPECT_EQ(rig.NewDay("NowLianDianHB"), true) << "another feature has its own day";
    server.Answer(Answer("2026-12-23 23:59:59"));
    EXPECT_EQ(rig.NewDay("Now"), false);
    server.Answer(Answer("2026-12-24 00:00:01"));
    EXPECT_EQ(rig.NewDay("Now"), true) << "the server's day changed";
    EXPECT_EQ(rig.NewDay("Now"), false);
    server.Answer(Answer("2026-12-20 10:00:00"));
    EXPECT_EQ(rig.NewDay("Now"), true) << "any other date is a new day, even an earlier one";
    // The names are stored apart: "Now" has followed the server back to the 20th, while the other
    // keeps the 23rd, the day it was last asked.
    EXPECT_EQ(rig.prefs->GetString("ServerTimeNow"), "2026-12-20");
    EXPECT_EQ(rig.prefs->GetString("ServerTimeNowLianDianHB"), "2026-12-23");
}

TEST(ServerTime, AFailedOrInvalidAnswerIsNeverANewDay) {
    AnsweringServer server;
    // Two ports for failures below HTTP: one takes a connection and stays silent, the other has
    // nobody listening.
    RawPort silent(true);
    RawPort closed(false);
    struct Case {
        const char* name;
        std::string url;
        std::string body;
        int status;
    };
    // The 500 row carries a body with a valid, different date, so it is the status alone that must
    // turn it down.
    for (const Case& c : {
             Case{"transport error", closed.Url(), "", 200},
             Case{"invalid JSON", server.Url(), "<html>busy</html>", 200},
             Case{"no sysTime2", server.Url(), R"({"sysTime1":"2026-12-24 10:00:00"})", 200},
             Case{"empty time", server.Url(), R"({"sysTime2":""})", 200},
             Case{"server error", server.Url(), Answer("2026-12-24 10:00:00"), 500},
             Case{"never answers", silent.Url(), "", 200},
         }) {
        SCOPED_TRACE(c.name);
        server.Answer(c.body, c.status);
        ServerTimeRig rig(c.url);
        // Tried with nothing stored and with a date stored. A failure must leave either as it is:
        // a changed date would give a wrong answer at the next good reply.
        for (const char* stored : {"", "2026-12-23"}) {
            rig.prefs->SetString("ServerTimeNow", stored);
            EXPECT_EQ(rig.NewDay("Now"), false);
            EXPECT_EQ(rig.prefs->GetString("ServerTimeNow"), stored);
        }
    }
}

// An empty endpoint still leads to the callback, with false, so the asker is not left waiting.
TEST(ServerTime, WithoutAnEndpointEveryRequestFails) {
    ServerTimeRig rig("");
    EXPECT_EQ(rig.NewDay("Now"), false);
    EXPECT_EQ(rig.prefs->GetString("ServerTimeNow"), "");
}

TEST(ServerTime, TheDesktopHostServesTodaysLocalDate) {
    LoopbackServer host({{kServerTimePath, "application/json", LocalServerTimeAnswer}});
    const std::string url = host.Url(kServerTimePath);
    ASSERT_FALSE(url.empty());
    // With 0 as its last argument rfind can match only at the start, so this tests for a prefix.
    EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_TRUE(url.ends_with("getSysTime.do"));
    ServerTimeRig rig(url);
    auto before = ServerDateFromAnswer(LocalServerTimeAnswer());
    std::optional<std::string> date;
    // Kept apart from the date, since a failed request also answers, with an empty date.
    bool answered = false;
    ServerTime::RequestDate([&](std::optional<std::string> d) {
        date = std::move(d);
        answered = true;
    });
    ASSERT_TRUE(PollUntil(rig.http, [&] { return answered; }));
    auto after = ServerDateFromAnswer(LocalServerTimeAnswer());
    // Two empty optionals compare equal, so without this check a failed parse on both sides would
    // pass below.
    ASSERT_TRUE(before.has_value());
    // The request may straddle a midnight.
    EXPECT_TRUE(date == before || date == after) << date.value_or("none");
    EXPECT_EQ(rig.NewDay("Now"), true);
}
