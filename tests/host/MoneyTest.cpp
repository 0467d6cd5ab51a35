// The one range every host amount is held in, and its edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../LogWatch.h"
#include "host/Money.h"

TEST(Money, AmountsFromOutsideAreHeldOnlyWithinTheRange) {
    struct Case {
        const char* name;
        double units;
        std::optional<int> hundredths;  // nullopt: refused
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{"zero", 0.0, 0},
                          Case{"a cent", 0.01, 1},
                          Case{"a half cent rounds away from zero", 0.005, 1},
                          Case{"the top of the range", 10'000'000.00, 1'000'000'000},
                          Case{"the bottom of the range", -10'000'000.00, -1'000'000'000},
                          Case{"a cent above it", 10'000'000.01, std::nullopt},
                          Case{"a cent below it", -10'000'000.01, std::nullopt},
                          Case{"the int's hundredths of a tier that overflowed", 21'474'836.48, std::nullopt},
                          Case{"a reward total of 1e20", 1e20, std::nullopt},
                          Case{"a reward total of 1e308", 1e308, std::nullopt},
                          Case{"minus 1e308", -1e308, std::nullopt},
                          Case{"infinity", inf, std::nullopt},
                          Case{"not a number", std::nan(""), std::nullopt}}) {
        SCOPED_TRACE(c.name);
        LogWatch refused("outside the money range");
        const std::optional<Money> money = Money::FromUnits(c.units, "a test amount");
        ASSERT_EQ(money.has_value(), c.hundredths.has_value());
        if (money) {
            EXPECT_EQ(money->Hundredths(), *c.hundredths);
        }
        EXPECT_EQ(refused.seen.size(), c.hundredths ? 0u : 1u) << "a refused amount is logged";
    }
}

TEST(Money, WholeHundredthsAndDifferencesStayWithinTheRange) {
    EXPECT_TRUE(Money::FromHundredths(Money::kMaxHundredths, "top"));
    EXPECT_TRUE(Money::FromHundredths(-Money::kMaxHundredths, "bottom"));
    EXPECT_FALSE(Money::FromHundredths(Money::kMaxHundredths + 1, "above"));
    EXPECT_FALSE(Money::FromHundredths(-Money::kMaxHundredths - 1, "below"));
    EXPECT_FALSE(Money::FromHundredths(std::numeric_limits<std::int64_t>::min(), "the least 64-bit number"));

    const Money top = *Money::FromHundredths(Money::kMaxHundredths, "top");
    const Money bottom = *Money::FromHundredths(-Money::kMaxHundredths, "bottom");
    const Money cent = *Money::FromHundredths(1, "a cent");
    LogWatch refused("outside the money range");
    EXPECT_EQ(top.Minus(cent, "a difference")->Hundredths(), Money::kMaxHundredths - 1);
    EXPECT_EQ(top.Minus(top, "a difference")->Hundredths(), 0);
    EXPECT_FALSE(top.Minus(bottom, "a difference past the top"));
    EXPECT_FALSE(bottom.Minus(cent, "a difference past the bottom"));
    EXPECT_EQ(refused.seen.size(), 2u);
}

TEST(Money, WholeUnitsRoundHalfAwayFromZero) {
    for (auto [hundredths, units] : {std::pair{0, 0}, {49, 0}, {50, 1}, {150, 2}, {-50, -1}, {-49, 0},
                                     {1'000'000'000, 10'000'000}}) {
        EXPECT_EQ(Money::FromHundredths(hundredths, "an amount")->WholeUnits(), units) << hundredths;
    }
}
