/*
 * Checks UTF-8 repair, validation and conversion to and from UTF-16 against tables of byte
 * strings. Each table serves several functions at once, so a new row tests them all.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace {
const std::string kR = "\xEF\xBF\xBD";  // U+FFFD
}

TEST(Utf8, IllFormedPartsAreReplacedAndWellFormedTextKept) {
    struct Case {
        const char* name;
        std::string text;
        std::string repaired;
    };
    // A valid beginning cut short, such as E2 82, becomes one U+FFFD. ED A0 80 gets three, because
    // A0 may not follow ED and so no byte there begins a character.
    const Case cases[] = {
        {"ascii", "Score 525", "Score 525"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"Arabic", "\xD8\xAC\xD8\xA7\xD8\xA6\xD8\xB2\xD8\xA9", "\xD8\xAC\xD8\xA7\xD8\xA6\xD8\xB2\xD8\xA9"},
        {"a lone byte", "a\xff" "b", "a" + kR + "b"},
        {"a stray continuation", "\x80", kR},
        {"a cut sequence, then text", "\xE2\x82" "a", kR + "a"},
        {"a cut sequence at the end", "a\xF0\x9F\x98", "a" + kR},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF", kR + kR + kR + kR + kR},
        {"a surrogate", "\xED\xA0\x80", kR + kR + kR},
        {"past U+10FFFF", "\xF4\x90\x80\x80", kR + kR + kR + kR},
        {"an empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::RepairUtf8(c.text), c.repaired);
        // Text is valid exactly when repairing leaves it unchanged.
        EXPECT_EQ(engine::IsValidUtf8(c.text), c.text == c.repaired);
        EXPECT_TRUE(engine::IsValidUtf8(engine::RepairUtf8(c.text)));
    }
}

TEST(Utf8, ConvertsToAndFromUtf16KeepingEveryCodePoint) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // The NUL row gives its length, as a bare literal would end at the zero.
    const Case cases[] = {
        {"one to three bytes", "a\xC3\xA9\xE2\x82\xAC", u"a\u00E9\u20AC"},
        {"past U+FFFF, as a surrogate pair", "\xF0\x9F\x8E\x89", u"\U0001F389"},
        {"an embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"an empty text", "", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(engine::Utf16ToUtf8(c.utf16), c.utf8);
    }
    // What cannot be converted becomes U+FFFD.
    EXPECT_EQ(engine::Utf8ToUtf16("a\xff" "b"), u"a\uFFFDb");
    // D83C and DF89 would form a pair side by side; the "b" between them leaves both alone.
    EXPECT_EQ(engine::Utf16ToUtf8(std::u16string{u'a', char16_t(0xD83C), u'b', char16_t(0xDF89)}), "a" + kR + "b" + kR)
        << "unpaired surrogates";
}
