// A withdrawal request as the game sends it, "<object>,<money>,6,<id>": the
// id (new for each request) is checked and left out, so a test compares the rest.
#pragma once

#include <gtest/gtest.h>

#include <string>

inline std::string WithoutRequestId(const std::string& request) {
    const std::size_t comma = request.rfind(',');
    const std::string id = comma == std::string::npos ? std::string() : request.substr(comma + 1);
    EXPECT_EQ(id.size(), 16u) << request;
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << request;
    return request.substr(0, comma);
}
