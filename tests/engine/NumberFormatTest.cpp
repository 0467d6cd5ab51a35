/*
 * Checks how numbers are written for a culture: its decimal and group separators, its way of
 * grouping, and the fallback for a malformed name. FormatGrouped writes a fixed number of decimals
 * with group separators, while FormatGeneral writes as many digits as the value needs and no
 * groups.
 */
#include <gtest/gtest.h>

#include "engine/text/NumberFormat.h"

using engine::NumberFormat;

TEST(NumberFormat, CulturesGiveTheirSeparatorsWithLatinDigits) {
    struct Case {
        const char* culture;
        const char* decimal;
        const char* group;
        const char* grouped;  // 1234.5 with one decimal
        const char* general;  // 1234.5
    };
    for (const Case& c : {
             Case{"en", ".", ",", "1,234.5", "1234.5"},
             Case{"id-ID", ",", ".", "1.234,5", "1234,5"},
             Case{"pt-BR", ",", ".", "1.234,5", "1234,5"},
             Case{"en-PH", ".", ",", "1,234.5", "1234.5"},
             Case{"ja-JP", ".", ",", "1,234.5", "1234.5"},
             Case{"ko-KR", ".", ",", "1,234.5", "1234.5"},
             Case{"hi-IN", ".", ",", "1,234.5", "1234.5"},
             Case{"zh_CN", ".", ",", "1,234.5", "1234.5"},
             Case{"th_TH", ".", ",", "1,234.5", "1234.5"},
             Case{"ms_MY", ".", ",", "1,234.5", "1234.5"},
             Case{"ru", ",", "\u00a0", "1\u00a0234,5", "1234,5"},
             Case{"ar", ".", ",", "1,234.5", "1234.5"},
         }) {
        SCOPED_TRACE(c.culture);
        NumberFormat format = NumberFormat::ForCulture(c.culture);
        // A valid name is kept as it was given, so zh_CN keeps its underscore.
        EXPECT_EQ(format.CultureName(), c.culture);
        EXPECT_EQ(format.DecimalSeparator(), c.decimal);
        EXPECT_EQ(format.GroupSeparator(), c.group);
        EXPECT_EQ(format.FormatGrouped(1234.5, 1), c.grouped);
        EXPECT_EQ(format.FormatGeneral(1234.5), c.general);
    }
}

TEST(NumberFormat, GeneralTextIsTheShortestThatReadsBack) {
    NumberFormat en;
    struct Case {
        double value;
        const char* text;
    };
    // A plain %g in printf would turn 1000000 into 1e+06, and too many digits would show that 0.1
    // is not exact in binary. Neither may appear in the text.
    for (const Case& c : {Case{0.0, "0"}, Case{12.5, "12.5"}, Case{0.1, "0.1"}, Case{1000000.0, "1000000"},
                          Case{0.125, "0.125"}, Case{-3.25, "-3.25"}}) {
        EXPECT_EQ(en.FormatGeneral(c.value), c.text) << c.value;
    }
    EXPECT_EQ(NumberFormat::ForCulture("id-ID").FormatGeneral(0.1), "0,1");
}

TEST(NumberFormat, HindiGroupsTheIndianWay) {
    // The last three digits form a group and those before them go in pairs: 567, then 34, then 12.
    // The 1234.5 used above is too short to show this.
    EXPECT_EQ(NumberFormat::ForCulture("hi-IN").FormatGrouped(1234567.0, 0), "12,34,567");
}

TEST(NumberFormat, AMalformedCultureFallsBackToEnglish) {
    for (const char* culture : {"", "not a culture!", "@@"}) {
        SCOPED_TRACE(culture);
        NumberFormat format = NumberFormat::ForCulture(culture);
        // The name reports the culture in use and not the one asked for, so a caller can tell that
        // the fallback was taken.
        EXPECT_EQ(format.CultureName(), "en");
        EXPECT_EQ(format.DecimalSeparator(), ".");
        EXPECT_EQ(format.FormatGrouped(1234.5, 2), "1,234.50");
    }
}
