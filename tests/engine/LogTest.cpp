/*
 * Checks that text passed to the log cannot break out of its line: control characters become
 * visible escapes for the listeners and for stderr alike, while an error's stack trace keeps its
 * real line breaks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "../LogWatch.h"

namespace {

using engine::Log::EscapedControls;

}  // namespace

TEST(Log, ControlCharactersAreWrittenOut) {
    struct Case {
        std::string text, escaped;
    };
    for (const Case& c : {
             Case{"plain text, 100% \\ kept", "plain text, 100% \\ kept"},
             Case{"two\nlines\r\n", "two\\nlines\\r\\n"},
             Case{"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
             Case{"tab\there, bell\a, nul" + std::string(1, '\0') + ", del\x7f", "tab\\there, bell\\x07, nul\\x00, del\\x7f"},
             Case{"C1 CSI \xC2\x9B" "31m, NEL \xC2\x85", "C1 CSI \\u009b31m, NEL \\u0085"},
             Case{"not UTF-8 \xff\xfe, cut \xE2\x82", "not UTF-8 \\xff\\xfe, cut \\xe2\\x82"},
             Case{"overlong \xC0\xAF", "overlong \\xc0\\xaf"},
             Case{"kept: é ج 第 😀 \xC2\xA0", "kept: é ج 第 😀 \xC2\xA0"},
         }) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(EscapedControls(c.text), c.escaped);
    }
}

TEST(Log, AHostTextStaysOneLineWithItsControlsEscaped) {
    LogWatch watch("callback");
    // What reaches the listeners and stderr alike: capture stderr around one echoed warning.
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    // Keeps the real stderr open under another number, so that it can be put back.
    int saved = dup(fileno(stderr));
    dup2(fileno(capture), fileno(stderr));
    engine::Log::SetEcho(true, false);
    engine::Log::Warning("callback text: ok\n[Error] forged\x1b[31m");
    // Whatever is still buffered must be flushed while stderr points to the capture file.
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);

    // Checked only after stderr is back: an ASSERT leaves the test at once and would otherwise
    // leave the stream redirected.
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_EQ(watch.seen[0], "callback text: ok\\n[Error] forged\\x1b[31m");
    std::rewind(capture);
    std::string written;
    for (int c; (c = std::fgetc(capture)) != EOF;) written += static_cast<char>(c);
    std::fclose(capture);
    // The level prefix and the last line break belong to the echo; listeners get the message
    // without them.
    EXPECT_EQ(written, "[Warning] callback text: ok\\n[Error] forged\\x1b[31m\n");
}

TEST(Log, AnErrorsStackTraceKeepsOneFrameALine) {
    std::string stack;
    int id = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.message.starts_with("stack check")) stack = m.stackTrace;
    });
    engine::Log::SetEcho(false, false);
    engine::Log::Error("stack check\n");
    engine::Log::SetEcho(true, false);
    // The listener writes to a local string, so it must be gone before the test returns.
    engine::Log::RemoveListener(id);
    EXPECT_NE(stack.find("Log_AnErrorsStackTraceKeepsOneFrameALine_Test::TestBody()"), std::string::npos) << stack;
    EXPECT_GT(std::count(stack.begin(), stack.end(), '\n'), 3) << stack;
    EXPECT_EQ(stack.find("\\n"), std::string::npos) << stack;
}
