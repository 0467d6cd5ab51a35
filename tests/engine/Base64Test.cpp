/*
 * Checks Base64 decoding against fixed texts, then encoding by a round trip. Malformed text gives
 * no value at all, which differs from empty text, whose result is an empty string.
 */
#include <gtest/gtest.h>

#include "engine/text/Base64.h"

TEST(Base64, DecodesWellFormedTextAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    };
    for (const Case& c : {
             Case{"", std::string()},
             Case{"TWFu", std::string("Man")},
             Case{"TWE=", std::string("Ma")},
             Case{"TQ==", std::string("M")},
             Case{"TW\r\nFu TQ==", std::string("ManM")},  // wrapped lines, as Android's encoder writes them
             Case{"TWF", std::nullopt},                   // not a whole group
             Case{"TQ=", std::nullopt},
             Case{"TQ==TWFu", std::nullopt},              // something after the padding
             Case{"T=Fu", std::nullopt},
             Case{"TW-u", std::nullopt},                  // outside the alphabet
             Case{"====", std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::DecodeBase64(c.text), c.bytes);
    }
}

TEST(Base64, WhatIsEncodedDecodesBack) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    // These lengths leave 0, 1 or 2 bytes after the last group of three, so texts with no, one and
    // two padding signs are covered.
    for (std::size_t n : {0u, 1u, 2u, 3u, 256u}) {
        EXPECT_EQ(engine::DecodeBase64(engine::EncodeBase64(bytes.substr(0, n))), bytes.substr(0, n));
    }
    // A fixed text is needed too, since a round trip would pass if both directions shared the same
    // mistake.
    EXPECT_EQ(engine::EncodeBase64("Ma"), "TWE=");
}
