/*
 * Checks that the recording opener returns the opened addresses in order and empties itself, and
 * that file paths become escaped file addresses.
 */
#include <gtest/gtest.h>

#include "engine/platform/UrlOpener.h"

TEST(UrlOpener, TheRecordingOpenerRemembersInOrderAndForgetsWhatWasTaken) {
    engine::RecordingUrlOpener urls;
    EXPECT_TRUE(urls.Open("https://example.org/a"));
    EXPECT_TRUE(urls.Open("https://example.org/b"));
    EXPECT_EQ(urls.TakeOpened(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
    EXPECT_TRUE(urls.TakeOpened().empty());
}

TEST(UrlOpener, FileAddressesEscapeWhatAnAddressCannotHold) {
    struct Case { const char* path; const char* url; };
    // Escaping works on UTF-8 bytes, so "é" gives two escapes. Slashes stay, and "%" itself
    // becomes %25.
    for (Case c : {Case{"/opt/star fold/Legal/privacy.html", "file:///opt/star%20fold/Legal/privacy.html"},
                   {"/a/b-c_d.e~f", "file:///a/b-c_d.e~f"},
                   {"/x/#?%", "file:///x/%23%3F%25"},
                   {"/données", "file:///donn%C3%A9es"}}) {
        EXPECT_EQ(engine::FileUrl(c.path), c.url) << c.path;
    }
}
