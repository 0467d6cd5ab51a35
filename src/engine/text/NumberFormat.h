// A culture's number format: its decimal and group separators, always with
// Latin digits (callers read and trim the digits, so native ones such as
// Arabic-Indic must not appear). Backed by ICU; cultures are named as "id-ID",
// "zh_CN" or "en".
#pragma once

#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
public:
    // The invariant-like format of "en".
    NumberFormat();
    // An unknown or malformed culture name is logged and gives the "en" format.
    static NumberFormat ForCulture(std::string_view culture);

    const std::string& CultureName() const { return culture_; }
    const std::string& DecimalSeparator() const { return decimal_; }
    const std::string& GroupSeparator() const { return group_; }

    // The shortest text that reads back as `value`, without grouping:
    // 12.5 -> "12,5" in id-ID, 1234.5 -> "1234.5" in en.
    std::string FormatGeneral(double value) const;
    // Rounded to `decimals` places and grouped the culture's way:
    // 1234.5 with 1 decimal -> "1.234,5" in pt-BR, "1 234,5" in ru.
    std::string FormatGrouped(double value, int decimals) const;

private:
    std::string culture_ = "en";
    std::string decimal_ = ".";
    std::string group_ = ",";
    std::string minus_ = "-";
};

}  // namespace engine
