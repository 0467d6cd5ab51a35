/*
 * Parses JSON texts and reads single fields out of a record without throwing. The typed readers of
 * JsonFields fetch a value through Field, check its kind and limits, and log what does not fit
 * before returning nothing. Amounts are first read as range-checked integers and then handed to
 * Money. IsRecord is the place where a value that is no object gets logged; Field stays silent
 * about it, so callers should ask IsRecord first.
 */
#include "host/HostJson.h"

#include <climits>

#include "engine/core/Log.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"

namespace {

// A value for a log line: scalars as they are, containers by their kind only
// (a deeply nested one is never walked).
std::string Describe(const nlohmann::json& value) {
    if (value.is_string()) return "the text \"" + ShortenedForLog(value.get_ref<const std::string&>()) + "\"";
    // Only scalars without text reach dump, which would throw on a string holding invalid UTF-8.
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::string(value.type_name());
}

}  // namespace

namespace HostJson {

std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what) {
    // The false turns off the parser's exceptions; a syntax error then comes back as a discarded
    // value.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        engine::Log::Warning(std::string(what) + " is not JSON: '" + ShortenedForLog(text) + "'");
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> Integer(const nlohmann::json& value, std::int64_t lo, std::int64_t hi,
                                    std::string_view what) {
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    // Unsigned values are tested first because is_number_integer is true for them too. Read as
    // signed, 18446744073709551615 would turn into -1 and could pass the range.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // A negative hi must be ruled out before its cast, since -1 would become the largest
        // unsigned value and let everything through. Once the number is known to be at most hi,
        // its cast to signed is exact and can be compared with lo.
        if (hi >= 0 && number <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(number) >= lo) {
            return static_cast<std::int64_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= lo && number <= hi) return number;
    } else {
        // A number written with a fraction or an exponent, such as 5.0 or 1e3, is stored as
        // floating point and is refused here too.
        engine::Log::Warning(std::string(what) + " is " + Describe(value) + ", not a whole number");
        return std::nullopt;
    }
    engine::Log::Warning(std::string(what) + " is " + Describe(value) + ", outside " + range);
    return std::nullopt;
}

}  // namespace HostJson

// Only a reference to the record is kept, so the record must outlive this object.
JsonFields::JsonFields(const nlohmann::json& record, std::string what) : record_(record), what_(std::move(what)) {}

bool JsonFields::IsRecord() const {
    if (record_.is_object()) return true;
    engine::Log::Warning(what_ + " is " + Describe(record_) + ", not a record; skipped");
    return false;
}

// Logs nothing, unlike the readers, so it suits fields that may rightly be absent.
bool JsonFields::Has(std::string_view field) const { return record_.is_object() && record_.contains(field); }

std::string JsonFields::FieldName(std::string_view field) const {
    return what_ + ": \"" + std::string(field) + "\"";
}

// The pointer leads into the record itself and holds only as long as that value stays in place.
const nlohmann::json* JsonFields::Field(std::string_view field) const {
    if (!record_.is_object()) return nullptr;
    auto it = record_.find(field);
    if (it == record_.end()) {
        engine::Log::Warning(FieldName(field) + " is missing");
        return nullptr;
    }
    return &*it;
}

void JsonFields::Wrong(std::string_view field, const nlohmann::json& value, std::string_view expected) const {
    engine::Log::Warning(FieldName(field) + " is " + Describe(value) + ", not " + std::string(expected));
}

std::optional<std::int64_t> JsonFields::Integer(std::string_view field, std::int64_t lo, std::int64_t hi) const {
    const nlohmann::json* value = Field(field);
    // The full field name is passed on so that a warning names both the record and the field.
    return value ? HostJson::Integer(*value, lo, hi, FieldName(field)) : std::nullopt;
}

std::optional<int> JsonFields::Int(std::string_view field) const {
    // The limits are those of int, so the narrowing cast below cannot lose anything.
    std::optional<std::int64_t> value = Integer(field, INT_MIN, INT_MAX);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<double> JsonFields::Number(std::string_view field, double lo, double hi) const {
    const nlohmann::json* value = Field(field);
    if (!value) return std::nullopt;
    if (!value->is_number()) {
        Wrong(field, *value, "a number");
        return std::nullopt;
    }
    const double number = value->get<double>();
    // Every comparison with NaN is false, so this negated form refuses NaN as well; number < lo ||
    // number > hi would let it through.
    if (!(number >= lo && number <= hi)) {
        Wrong(field, *value, "a number in " + AmountText(lo) + ".." + AmountText(hi));
        return std::nullopt;
    }
    return number;
}

std::optional<bool> JsonFields::Bool(std::string_view field) const {
    const nlohmann::json* value = Field(field);
    if (!value) return std::nullopt;
    // Only a JSON true or false counts; 1 or the text "true" is logged and refused.
    if (value->is_boolean()) return value->get<bool>();
    Wrong(field, *value, "true or false");
    return std::nullopt;
}

std::optional<std::string> JsonFields::Text(std::string_view field, std::size_t maxBytes) const {
    const nlohmann::json* value = Field(field);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        Wrong(field, *value, "a text");
        return std::nullopt;
    }
    const std::string& text = value->get_ref<const std::string&>();
    // The limit counts bytes, not characters: 256 bytes hold at most 85 characters of three bytes
    // each. A longer text is refused whole, not cut.
    if (text.size() > maxBytes) {
        Wrong(field, *value, "a text of at most " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    return text;
}

const nlohmann::json* JsonFields::OfKind(std::string_view field, nlohmann::json::value_t kind,
                                         std::string_view expected) const {
    const nlohmann::json* value = Field(field);
    if (!value) return nullptr;
    // Only the kind is checked, so an empty list or record is returned like any other; null means
    // missing or of another kind.
    if (value->type() == kind) return value;
    Wrong(field, *value, expected);
    return nullptr;
}

const nlohmann::json* JsonFields::List(std::string_view field) const {
    return OfKind(field, nlohmann::json::value_t::array, "a list");
}

const nlohmann::json* JsonFields::Record(std::string_view field) const {
    return OfKind(field, nlohmann::json::value_t::object, "a record");
}

std::optional<Money> JsonFields::Hundredths(std::string_view field) const {
    std::optional<std::int64_t> value = Integer(field, -Money::kMaxHundredths, Money::kMaxHundredths);
    return value ? Money::FromHundredths(*value, FieldName(field)) : std::nullopt;
}

std::optional<Money> JsonFields::WholeUnits(std::string_view field) const {
    // Dividing the limit first keeps the multiplication below within Money's range: 25 units
    // become 2500 hundredths, and no accepted value can exceed kMaxHundredths.
    constexpr std::int64_t kMaxUnits = Money::kMaxHundredths / 100;
    std::optional<std::int64_t> value = Integer(field, -kMaxUnits, kMaxUnits);
    return value ? Money::FromHundredths(*value * 100, FieldName(field)) : std::nullopt;
}
