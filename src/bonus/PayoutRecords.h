// The withdrawal feed's records: real payouts only, from the operator's list
// file "cashout_user.csv" (one a line: label, amount, date). Nothing is made
// up: a line that cannot be shown truly is left out with a log line, and with
// no records the feeds stay hidden.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PayoutRecord {
    std::string label;    // trimmed; at least kShortestLabel characters, so its mask has both ends
    int hundredths = 0;   // the amount paid, in hundredths of the host's unit (above 0)
    std::string date;     // "2027-1-5" (no leading zeros), or empty when the line gave none
};

namespace PayoutRecords {

inline constexpr const char* kFileName = "cashout_user.csv";
// Only lines 0 to 499 are read.
inline constexpr std::size_t kMostLines = 500;
// A label counts only when its field is longer than this before trimming.
inline constexpr std::size_t kLabelFieldAbove = 6;
// The mask takes the label's first 2 characters and the 3 that start 4 from its end.
inline constexpr std::size_t kShortestLabel = 4;
// More than the 500 lines of any list the feed reads: the rest of a larger file is not read.
inline constexpr std::size_t kMaxFileBytes = 256 * 1024;

// The records of a list file's text, in file order; what is left out is logged with its line number.
std::vector<PayoutRecord> Parse(std::string_view text);

// "+" + the first 2 characters + "***" + the 3 characters that start 4 from the end ("+86***567").
std::string Masked(const std::string& label);

// The list file the game reads: the packaged one (which holds no records), unless the app names the
// operator's (`UseFile`, the option --payout-records).
void UseFile(std::filesystem::path file);
std::filesystem::path File(const std::filesystem::path& assetRoot);

// The records of the file; none (logged) when it is missing, unreadable or too large.
std::vector<PayoutRecord> Read(const std::filesystem::path& file);

}  // namespace PayoutRecords
