/*
 * Turns level text into a 10 by 10 colour grid, or stops at the first fault with a message.
 * SplitLines strips whitespace and cuts at carriage returns, SplitFields cuts a line at commas,
 * and ParseLevelLayout checks the counts and values.
 */
#include "board/LevelLayoutFile.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (char ch : text) {
        // Tested before isspace, which would also match a carriage return and drop it. A line feed
        // is dropped, so "\r\n" ends one line, while "\n" alone joins its neighbours.
        if (ch == '\r') {
            lines.push_back(std::move(current));
            current.clear();
        } else if (!std::isspace(static_cast<unsigned char>(ch))) {
            current.push_back(ch);
        }
    }
    lines.push_back(std::move(current));
    return lines;
}

// The fields are views into the line, so the line must outlive them. "1,2," gives three fields,
// the last one empty.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

}  // namespace

std::optional<LevelLayout> ParseLevelLayout(std::string_view text, std::string& error) {
    std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 10) {
        error = "has " + std::to_string(lines.size()) + " lines separated by carriage returns, needs 10";
        return std::nullopt;
    }
    LevelLayout layout{};
    for (std::size_t row = 0; row < 10; ++row) {
        auto fields = SplitFields(lines[row]);
        if (fields.size() < 10) {
            error = "line " + std::to_string(row + 1) + " has " + std::to_string(fields.size()) + " fields, needs 10";
            return std::nullopt;
        }
        for (std::size_t col = 0; col < 10; ++col) {
            std::string_view f = fields[col];
            int value = -1;
            auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), value);
            // The end check rejects trailing characters such as "3x", which from_chars would
            // otherwise read as 3. "-1" parses but fails the range.
            if (f.empty() || ec != std::errc{} || end != f.data() + f.size() || value < 0 || value > 4) {
                error = "line " + std::to_string(row + 1) + " field " + std::to_string(col + 1) + " is not a colour 0..4: '" +
                        std::string(f) + "'";
                return std::nullopt;
            }
            layout[row][col] = value;
        }
    }
    return layout;
}
