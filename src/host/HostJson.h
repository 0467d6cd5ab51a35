// Reading the JSON texts the host sends (task data, withdrawal and coin
// records) and the game's own JSON records: every field with its type. A
// field of another type, a missing one, a number outside its range or a text
// longer than its limit is logged, naming the record and the field, and reads
// as nothing (nullopt), for the caller's fallback; nothing here throws,
// whatever the text holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/Money.h"

namespace HostJson {

// The longest text field kept (a time, a method, a state's words).
constexpr std::size_t kMaxText = 256;

// `text` as JSON; nullopt, logged with `what`, when it is not JSON.
std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what);

// A whole number in [lo, hi]; nullopt, logged with `what`, for anything else.
std::optional<std::int64_t> Integer(const nlohmann::json& value, std::int64_t lo, std::int64_t hi, std::string_view what);

}  // namespace HostJson

// The fields of one JSON record.
class JsonFields {
public:
    // `what` names the record in log lines ("cash screen task 2").
    JsonFields(const nlohmann::json& record, std::string what);
    // It reads the record in place: never a temporary one.
    JsonFields(nlohmann::json&&, std::string) = delete;

    // Whether the value is a record (an object) at all; logged when it is not.
    bool IsRecord() const;
    bool Has(std::string_view field) const;

    std::optional<std::int64_t> Integer(std::string_view field, std::int64_t lo, std::int64_t hi) const;
    std::optional<int> Int(std::string_view field) const;
    // A finite number in [lo, hi], whole or not.
    std::optional<double> Number(std::string_view field, double lo, double hi) const;
    std::optional<bool> Bool(std::string_view field) const;
    std::optional<std::string> Text(std::string_view field, std::size_t maxBytes = HostJson::kMaxText) const;
    // A list, or a record; null, logged, for another type.
    const nlohmann::json* List(std::string_view field) const;
    const nlohmann::json* Record(std::string_view field) const;
    // An amount stated as a whole number of hundredths ("CurMoney") or of units
    // (a coin record's "totalReward"), within Money's range.
    std::optional<Money> Hundredths(std::string_view field) const;
    std::optional<Money> WholeUnits(std::string_view field) const;

private:
    // The field's value, or null (logged) when the record or the field is missing.
    const nlohmann::json* Field(std::string_view field) const;
    // The field's value when it is a container of `kind`; null, logged, otherwise.
    const nlohmann::json* OfKind(std::string_view field, nlohmann::json::value_t kind, std::string_view expected) const;
    void Wrong(std::string_view field, const nlohmann::json& value, std::string_view expected) const;
    std::string FieldName(std::string_view field) const;

    const nlohmann::json& record_;
    std::string what_;
};
