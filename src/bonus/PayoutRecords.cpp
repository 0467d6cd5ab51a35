/*
 * Turns a comma-separated payout list into display records and masks their labels. Read loads at
 * most kMaxFileBytes of a file and hands the text to Parse, which cuts it into lines and fields
 * and checks them with the helpers below. A bad label or amount drops its line, while a bad date
 * only leaves the date empty. Lengths are counted in characters, not bytes, so a mask cannot split
 * a multi-byte character. The one shared state is the path set by UseFile, which must be set
 * before File is asked.
 */
#include "bonus/PayoutRecords.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/text/Script.h"
#include "host/Money.h"

namespace {

// Empty until UseFile names a path; File takes empty to mean the packaged list.
std::filesystem::path g_file;

// The result is a view into the caller's text, so it must not outlive it. "\r" counts as space,
// which lets "0.3\r" from a file with Windows line ends read as "0.3".
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Blank text has to return here: substr with npos as its start would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The byte offset of each character of `text`, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        starts.push_back(at);
        engine::NextCodepoint(text, at);
    }
    // The end is added even for empty text, so there is one entry more than there are characters.
    // Characters can then subtract 1 without underflow, and Masked can use at[n] as the end of
    // character n - 1.
    starts.push_back(text.size());
    return starts;
}

std::size_t Characters(std::string_view text) { return CharacterStarts(text).size() - 1; }

// Empty parts are kept and at least one part is returned, so Parse may read fields[0] unchecked.
// Quotes have no meaning here: a comma inside a label starts the next field.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Guards from_chars, which would accept "-5" and would stop without an error at the letter in
// "12x".
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "10000", "0.3", "87.99": a positive amount with at most two decimals, in hundredths.
std::optional<int> Hundredths(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Digits are required on both sides of a point, so "5." and ".5" fail. The second point of
    // "1.2.3" lands in the fraction and fails there.
    if (!AllDigits(whole) || (point != std::string_view::npos && (!AllDigits(fraction) || fraction.size() > 2))) {
        return std::nullopt;
    }
    // Ten digits keep units * 100 + cents below 10^12, well inside 64 bits.
    if (whole.size() > 10) return std::nullopt;
    std::int64_t units = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), units);
    std::int64_t cents = 0;
    if (!fraction.empty()) std::from_chars(fraction.data(), fraction.data() + fraction.size(), cents);
    // A single decimal means tenths: "0.3" reads as 3 and becomes 30, while "0.03" has two digits
    // and stays 3.
    if (fraction.size() == 1) cents *= 10;
    const std::optional<Money> amount = Money::FromHundredths(units * 100 + cents, "a payout record's amount");
    // "0.00" passes the digit checks and is refused here.
    if (!amount || amount->Hundredths() <= 0) return std::nullopt;
    return amount->Hundredths();
}

// Date passes at most four characters, already checked to be digits, so the value cannot overflow
// an int.
int Number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// "2027-01-05" or "2027-1-5" as "2027-1-5"; nullopt for anything else.
std::optional<std::string> Date(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '-');
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2) return std::nullopt;
    for (std::string_view part : parts) {
        if (!AllDigits(part)) return std::nullopt;
    }
    const int month = Number(parts[1]);
    const int day = Number(parts[2]);
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    // Going through int is what drops the leading zeros, so "01" becomes "1".
    return std::to_string(Number(parts[0])) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

void LeftOut(std::size_t line, const std::string& why) {
    engine::Log::Warning(std::string(PayoutRecords::kFileName) + " line " + std::to_string(line) + ": " + why);
}

}  // namespace

namespace PayoutRecords {

std::vector<PayoutRecord> Parse(std::string_view text) {
    std::vector<PayoutRecord> records;
    std::size_t number = 0;
    // The number starts at 0 and counts blank and dropped lines too, so kMostLines limits the
    // lines looked at, not the records kept.
    for (std::size_t start = 0; start < text.size() && number < kMostLines; ++number) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The start moves on before any continue below, otherwise a skipped line would be read
        // again.
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (Trimmed(line).empty()) continue;
        const std::vector<std::string_view> fields = Split(line, ',');
        // Counted with its surrounding spaces: "  8613 " has 7 characters and passes, and its
        // trimmed label of 4 passes the next check too. "861391" has 6 and is dropped.
        if (Characters(fields[0]) <= kLabelFieldAbove) {
            LeftOut(number, "the label field has " + std::to_string(Characters(fields[0])) +
                                " characters, the feed takes more than " + std::to_string(kLabelFieldAbove));
            continue;
        }
        const std::string_view label = Trimmed(fields[0]);
        if (Characters(label) < kShortestLabel) {
            LeftOut(number, "the label \"" + std::string(label) + "\" is shorter than " +
                                std::to_string(kShortestLabel) + " characters once trimmed: its mask has no ends");
            continue;
        }
        const std::string_view amountText = fields.size() > 1 ? Trimmed(fields[1]) : std::string_view();
        const std::optional<int> hundredths = Hundredths(amountText);
        if (!hundredths) {
            LeftOut(number, amountText.empty() ? "no amount; skipped"
                                               : "\"" + std::string(amountText) + "\" is no amount paid; skipped");
            continue;
        }
        PayoutRecord record{std::string(label), *hundredths, ""};
        const std::string_view dateText = fields.size() > 2 ? Trimmed(fields[2]) : std::string_view();
        // A missing or blank date is refused without a log line; only text that fails to parse is
        // logged, and the record is kept either way.
        if (std::optional<std::string> date = Date(dateText)) {
            record.date = std::move(*date);
        } else if (!dateText.empty()) {
            LeftOut(number, "\"" + std::string(dateText) + "\" is no date (yyyy-MM-dd); the record shows none");
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string Masked(const std::string& label) {
    const std::vector<std::size_t> at = CharacterStarts(label);
    const std::size_t count = at.size() - 1;
    if (count < kShortestLabel) return {};  // Parse never keeps such a label
    // For "861391234567" the count is 12, so the tail runs from at[8] up to at[11]: "+86***456",
    // without the last character. At the minimum of 4 characters the two ends overlap: "abcd"
    // gives "+ab***abc".
    return "+" + label.substr(0, at[2]) + "***" + label.substr(at[count - 4], at[count - 1] - at[count - 4]);
}

void UseFile(std::filesystem::path file) { g_file = std::move(file); }

std::filesystem::path File(const std::filesystem::path& assetRoot) {
    return g_file.empty() ? assetRoot / kFileName : g_file;
}

std::vector<PayoutRecord> Read(const std::filesystem::path& file) {
    // With the error code, a missing file is reported here instead of thrown.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        engine::Log::Warning("payout records: cannot read " + file.string() + " (" + error.message() +
                             "); the withdrawal feed stays hidden");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(kMaxFileBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the zero padding after the bytes really read. A file shorter than the buffer sets the
    // stream's eof and fail bits, which is normal, so only bad() is treated as an error.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        engine::Log::Warning("payout records: reading " + file.string() + " failed; the withdrawal feed stays hidden");
        return {};
    }
    if (size > kMaxFileBytes) {
        // A line cut at the limit could show a shorter amount than was paid: it is left out whole.
        text.resize(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
        engine::Log::Warning("payout records: " + file.string() + " holds " + std::to_string(size) +
                             " bytes, more than " + std::to_string(kMaxFileBytes) + "; only its whole lines before that are read");
    }
    return Parse(text);
}

}  // namespace PayoutRecords
