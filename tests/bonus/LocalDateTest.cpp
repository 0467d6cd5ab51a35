// Whole local dates for the daily features, across the ends of months and years.
#include <gtest/gtest.h>

#include <chrono>

#include "bonus/LocalDate.h"

namespace {

using namespace std::chrono;

// Counts microseconds from 1970-01-01 00:00 to the given date and time with no time zone applied,
// so the value stands for local clock time as it is. The last parameter takes seconds and
// fractions together.
std::int64_t Micros(year_month_day date, hours h = hours(0), minutes m = minutes(0), microseconds extra = {}) {
    return duration_cast<microseconds>(sys_days(date).time_since_epoch() + h + m + extra).count();
}

}  // namespace

TEST(LocalDate, IsTheWholeDateOfTheLocalTime) {
    struct Case {
        std::int64_t micros;
        const char* text;
    };
    // 23:59:59.999999 must still belong to the old day, and one microsecond later to the next. The
    // 1969 case is negative, -3600000000, so the day has to be rounded down: cutting toward zero
    // would give 19700101.
    const Case cases[] = {
        {0, "19700101"},
        {Micros(2027y / 1 / 31, hours(23), minutes(59), seconds(59) + microseconds(999999)), "20270131"},
        {Micros(2027y / 2 / 1), "20270201"},
        {Micros(2027y / 2 / 28, hours(23), minutes(59)), "20270228"},
        {Micros(2027y / 3 / 1), "20270301"},
        {Micros(2028y / 2 / 29, hours(12)), "20280229"},
        {Micros(2026y / 12 / 31, hours(23), minutes(59), seconds(59) + microseconds(999999)), "20261231"},
        {Micros(2027y / 1 / 1), "20270101"},
        {Micros(1969y / 12 / 31, hours(23)), "19691231"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalDate::Text(c.micros), c.text) << c.micros;
}

TEST(LocalDate, TheSameDayOfTheMonthAMonthOrAYearLaterIsAnotherDate) {
    EXPECT_NE(LocalDate::Text(Micros(2027y / 1 / 5)), LocalDate::Text(Micros(2027y / 2 / 5)));
    EXPECT_NE(LocalDate::Text(Micros(2026y / 12 / 5)), LocalDate::Text(Micros(2027y / 1 / 5)));
    EXPECT_NE(LocalDate::Text(Micros(2027y / 1 / 5)), "5") << "a stored day of the month is never today";
}

TEST(LocalDate, AServerDateReadsAsTheSameWholeDate) {
    struct Case {
        const char* server;
        const char* whole;
    };
    for (const Case& c : {Case{"2026-12-31", "20261231"}, Case{"2027-01-01", "20270101"}, Case{"2028-02-29", "20280229"}}) {
        EXPECT_EQ(LocalDate::FromServerDate(c.server), c.whole);
        EXPECT_TRUE(LocalDate::IsWhole(LocalDate::FromServerDate(c.server)));
    }
    for (const char* stored : {"", "5", "31", "2027010", "2027-01-01", "20270I01"}) {
        EXPECT_FALSE(LocalDate::IsWhole(stored)) << stored;
    }
}
