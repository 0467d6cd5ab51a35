// The one reader of host JSON: each field with its type, and every other
// shape logged and read as nothing, never thrown.
#include <gtest/gtest.h>

#include <climits>

#include "../LogWatch.h"
#include "host/HostJson.h"

namespace {

using json = nlohmann::json;

// A list nested deeper than any stack would walk.
std::string DeepList() {
    const std::size_t depth = 100000;
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

TEST(HostJson, EveryFieldOfAnotherTypeIsLoggedAndReadAsNothing) {
    struct Case {
        const char* name;
        std::string value;  // as the host writes it
        bool integer, text, boolean, list;  // what reads it
    };
    const Case cases[] = {
        {"a whole number", "30", true, false, false, false},
        {"a negative whole number", "-2", true, false, false, false},
        {"a text", "\"30\"", false, true, false, false},
        {"an empty text", "\"\"", false, true, false, false},
        {"a true", "true", false, false, true, false},
        {"a list", "[1, 2]", false, false, false, true},
        {"a fraction", "30.5", false, false, false, false},
        {"a whole number written as a fraction", "30.0", false, false, false, false},
        {"null", "null", false, false, false, false},
        {"a record", "{\"Money\": 30}", false, false, false, false},
        {"a number beyond an int", "99999999999", false, false, false, false},
        {"a number beyond 64 bits", "18446744073709551615", false, false, false, false},
        {"a text longer than a field's limit", "\"" + std::string(HostJson::kMaxText + 1, 'x') + "\"", false, false,
         false, false},
        {"a deep list", DeepList(), false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read in place: a value this deep is never copied.
        const std::optional<json> record = HostJson::Parse("{\"field\": " + c.value + "}", "a test text");
        ASSERT_TRUE(record);
        const JsonFields fields(*record, "a test record");
        LogWatch logged("a test record: \"field\"");
        EXPECT_EQ(fields.Int("field").has_value(), c.integer);
        EXPECT_EQ(fields.Text("field").has_value(), c.text);
        EXPECT_EQ(fields.Bool("field").has_value(), c.boolean);
        EXPECT_EQ(fields.List("field") != nullptr, c.list);
        const int readers = c.integer + c.text + c.boolean + c.list;
        EXPECT_EQ(logged.seen.size(), static_cast<std::size_t>(4 - readers)) << "one line for each reader refused";
    }
}

TEST(HostJson, AMissingFieldAndARecordThatIsNoneAreLogged) {
    const json record{{"other", 1}};
    const JsonFields fields(record, "a test record");
    LogWatch missing("\"Money\" is missing");
    EXPECT_FALSE(fields.Int("Money"));
    EXPECT_FALSE(fields.Has("Money"));
    EXPECT_EQ(missing.seen.size(), 1u);

    for (const json& notRecord : {json(5), json("x"), json(nullptr), json::array()}) {
        const JsonFields none(notRecord, "a test entry");
        LogWatch skipped("a test entry is");
        EXPECT_FALSE(none.IsRecord());
        EXPECT_FALSE(none.Int("Money"));
        EXPECT_EQ(skipped.seen.size(), 1u) << notRecord.type_name();
    }
}

TEST(HostJson, NumbersAreReadWithinTheirRange) {
    const json record{{"count", 7}, {"top", INT_MAX}, {"below", -1}};
    const JsonFields fields(record, "a test record");
    EXPECT_EQ(fields.Integer("count", 0, 7), 7);
    EXPECT_FALSE(fields.Integer("count", 0, 6));
    EXPECT_EQ(fields.Int("top"), INT_MAX);
    EXPECT_FALSE(fields.Integer("below", 0, 10));
    EXPECT_EQ(fields.Integer("below", -1, 10), -1);
}

TEST(HostJson, AmountsAreHeldInTheMoneyRange) {
    struct Case {
        json value;
        std::optional<int> hundredths, units;  // read as hundredths, as whole units
    };
    for (const Case& c : {Case{30, 30, 3000}, Case{0, 0, 0}, Case{-30, -30, -3000},
                          Case{1'000'000'000, 1'000'000'000, std::nullopt},
                          Case{10'000'000, 10'000'000, 1'000'000'000},
                          Case{10'000'001, 10'000'001, std::nullopt},
                          Case{1'000'000'001, std::nullopt, std::nullopt}, Case{"30", std::nullopt, std::nullopt},
                          Case{3.5, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.value.dump());
        const json record{{"amount", c.value}};
        const JsonFields fields(record, "a test record");
        const std::optional<Money> hundredths = fields.Hundredths("amount");
        const std::optional<Money> units = fields.WholeUnits("amount");
        EXPECT_EQ(hundredths ? std::optional<int>(hundredths->Hundredths()) : std::nullopt, c.hundredths);
        EXPECT_EQ(units ? std::optional<int>(units->Hundredths()) : std::nullopt, c.units);
    }
}

TEST(HostJson, TextThatIsNotJsonIsLoggedAndReadAsNothing) {
    // A number beyond a double makes the whole text no JSON.
    for (const char* text : {"", "not json", "{\"TxRecord\":", "[1,2", "\xff", "{\"Money\": 1e400}"}) {
        LogWatch logged("the test text is not JSON");
        EXPECT_FALSE(HostJson::Parse(text, "the test text")) << text;
        EXPECT_EQ(logged.seen.size(), 1u) << text;
    }
    EXPECT_TRUE(HostJson::Parse("[]", "the test text"));
}
