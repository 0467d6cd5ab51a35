// The withdrawal feed's list file: which lines become records, and how a label is masked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../LogWatch.h"
#include "../TestAssets.h"
#include "bonus/PayoutRecords.h"

namespace {

// What a test expects of one parsed record. The amount is in hundredths, so a field of 10 is
// expected as 1000, and an empty date stands for a line whose date is absent or unreadable.
struct Kept {
    std::string label;
    int hundredths;
    std::string date;
};

}  // namespace

TEST(PayoutRecords, ALineBecomesARecordOnlyWithALabelOfItsLengthAndAnAmount) {
    // One line of the file with the records it should give. The line is kept as a string because
    // some rows hold spaces, a carriage return or Chinese text that Parse has to deal with itself.
    struct Case {
        const char* what;
        std::string line;
        std::vector<Kept> kept;
        const char* logged;  // part of the log line of a line left out; empty: none
    };
    // The length of 7 is tested on the raw label field and the 4 on the trimmed one. " 12345 " has
    // 7 characters with its spaces and is kept as the 5 inside, while "123456" fails with 6. A bad
    // amount drops the line, but a bad date leaves the record with an empty date and a log line.
    // Good dates lose their leading zeros: 2027-01-05 becomes 2027-1-5.
    const std::vector<Case> cases{
        {"7 characters before trimming", "1234567,10,2027-01-05", {{"1234567", 1000, "2027-1-5"}}, ""},
        {"6 characters", "123456,10,2027-01-05", {}, "the label field has 6 characters"},
        {"7 with the spaces, 5 trimmed", " 12345 ,0.3", {{"12345", 30, ""}}, ""},
        {"trims to 4: the mask's both ends", "   abcd,87.99,2027-1-5", {{"abcd", 8799, "2027-1-5"}}, ""},
        {"trims to 3", "    abc,10", {}, "shorter than 4 characters once trimmed"},
        {"trims to nothing", "         ,10", {}, "shorter than 4 characters once trimmed"},
        {"no amount", "8613812345678", {}, "no amount; skipped"},
        {"an empty amount", "8613812345678, ,2027-01-05", {}, "no amount; skipped"},
        {"no number", "8613812345678,ten", {}, "\"ten\" is no amount paid"},
        {"nothing paid", "8613812345678,0.00", {}, "\"0.00\" is no amount paid"},
        {"a negative amount", "8613812345678,-5", {}, "\"-5\" is no amount paid"},
        {"three decimals", "8613812345678,1.005", {}, "\"1.005\" is no amount paid"},
        {"beyond the money range", "8613812345678,99999999999", {}, "is no amount paid"},
        {"no date", "8613812345678,5", {{"8613812345678", 500, ""}}, ""},
        {"a date that is none", "8613812345678,5,yesterday", {{"8613812345678", 500, ""}}, "\"yesterday\" is no date"},
        {"month 13", "8613812345678,5,2027-13-01", {{"8613812345678", 500, ""}}, "is no date"},
        {"a Windows line end", "8613812345678,5,2027-01-05\r", {{"8613812345678", 500, "2027-1-5"}}, ""},
        {"a label in Chinese, 7 characters", "张伟伟伟伟伟伟,5", {{"张伟伟伟伟伟伟", 500, ""}}, ""},
        {"a label in Chinese, 6 characters", "张伟伟伟伟伟,5", {}, "the label field has 6 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogWatch log("cashout_user.csv line 0: ");
        const std::vector<PayoutRecord> records = PayoutRecords::Parse(c.line);
        // An ASSERT, because the loop below indexes c.kept with the positions of the parsed
        // records.
        ASSERT_EQ(records.size(), c.kept.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].label, c.kept[i].label);
            EXPECT_EQ(records[i].hundredths, c.kept[i].hundredths);
            EXPECT_EQ(records[i].date, c.kept[i].date);
        }
        // An empty string starts with its terminating zero, so this is false for the rows that
        // expect no log line.
        if (*c.logged) {
            ASSERT_EQ(log.seen.size(), 1u);
            EXPECT_NE(log.seen[0].find(c.logged), std::string::npos) << log.seen[0];
        } else {
            EXPECT_TRUE(log.seen.empty()) << log.seen.front();
        }
    }
}

TEST(PayoutRecords, OnlyTheFirst500LinesAreReadAndBlankLinesCount) {
    std::string text;
    for (int line = 0; line < 502; ++line) {
        text += line == 3 ? "\n" : "label" + std::to_string(1000 + line) + "," + std::to_string(line + 1) + "\n";
    }
    const std::vector<PayoutRecord> records = PayoutRecords::Parse(text);
    // If the blank line did not count, there would be 500 records and the last would be label1500.
    ASSERT_EQ(records.size(), 499u) << "lines 0 to 499, less the blank line 3";
    EXPECT_EQ(records.front().label, "label1000");
    EXPECT_EQ(records.back().label, "label1499") << "line 499 is the last read";
    EXPECT_EQ(records.back().hundredths, 50000);
}

TEST(PayoutRecords, TheMaskShowsTheFirstTwoCharactersAndThreeThatStartFourFromTheEnd) {
    struct Case {
        const char* label;
        const char* masked;
    };
    // Of 8613812345678 the mask shows 86, then 567, the first three of the last four characters
    // 5678; the final 8 stays hidden. With four characters both ends overlap, so abcd gives ab and
    // abc. The Chinese label is counted in characters, not in UTF-8 bytes, or the cut would split
    // one.
    for (const Case& c : {Case{"8613812345678", "+86***567"}, Case{"abcd", "+ab***abc"}, Case{"1234567", "+12***456"},
                          Case{"王小明先生你好", "+王小***先生你"}}) {
        EXPECT_EQ(PayoutRecords::Masked(c.label), c.masked) << c.label;
    }
}

TEST(PayoutRecords, AMissingFileGivesNoRecordsWithALogLineAndAnOversizedOneOnlyItsWholeLines) {
    TempDir dir;
    {
        // The inner block ends this watch before the second half of the test starts its own.
        LogWatch log("payout records: cannot read");
        EXPECT_TRUE(PayoutRecords::Read(dir.Path() / "none.csv").empty());
        EXPECT_EQ(log.seen.size(), 1u);
    }
    // The limit falls inside the second line's amount: that line is left out, not read as a shorter amount.
    const std::string cut = "8613812345678,12";
    std::string first = "8613812345678,5,";
    // Pads the first line's date field with spaces until line, newline and the 16 bytes of cut
    // fill kMaxFileBytes exactly. The 34 written after cut then lies past the limit, and a reader
    // that kept the broken line would return a second record of 12 instead of 1234.
    first += std::string(PayoutRecords::kMaxFileBytes - first.size() - 1 - cut.size(), ' ') + "\n";
    dir.Write("big.csv", first + cut + "34\n");
    LogWatch log("only its whole lines");
    const std::vector<PayoutRecord> records = PayoutRecords::Read(dir.Path() / "big.csv");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].hundredths, 500);
    EXPECT_EQ(log.seen.size(), 1u);
}

TEST(PayoutRecords, ThePackagedFileHoldsNoRecords) {
    LogWatch log("payout records");
    // No records alone would also be the result for a missing file, as the test above shows, so
    // the empty log is what proves that the file was found.
    EXPECT_TRUE(PayoutRecords::Read(PayoutRecords::File(STARFOLD_ASSET_DIR)).empty());
    EXPECT_TRUE(log.seen.empty()) << "the file is there";
}
