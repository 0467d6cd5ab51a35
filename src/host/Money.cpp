/*
 * Turns raw amounts into range-checked values or a logged refusal. Whole hundredths and
 * differences go through one check, while floating amounts are scaled and rounded first and then
 * checked as doubles; the caller's text names the amount in the log.
 */
#include "host/Money.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "host/AdUtility.h"

namespace {

void Refuse(std::string_view what, const std::string& amount) {
    engine::Log::Warning(std::string(what) + " " + amount + " is outside the money range (" +
                         HundredthsText(static_cast<int>(-Money::kMaxHundredths)) + " to " +
                         HundredthsText(static_cast<int>(Money::kMaxHundredths)) + "); refused");
}

}  // namespace

std::optional<Money> Money::Checked(std::int64_t hundredths, std::string_view what) {
    if (hundredths < -kMaxHundredths || hundredths > kMaxHundredths) {
        Refuse(what, std::to_string(hundredths) + " hundredths");
        return std::nullopt;
    }
    return Money(hundredths);
}

std::optional<Money> Money::FromHundredths(std::int64_t hundredths, std::string_view what) {
    return Checked(hundredths, what);
}

std::optional<Money> Money::FromUnits(double units, std::string_view what) {
    return FromHundredthsOf(std::round(units * 100.0), units, what);
}

// The floor goes towards minus infinity, so -0.291 becomes -30 hundredths, not -29.
std::optional<Money> Money::FromUnitsRoundedDown(double units, std::string_view what) {
    // A product a hair below its true value (0.29 × 100 is 28.99…) still counts as it.
    return FromHundredthsOf(std::floor(units * 100.0 + 1e-6), units, what);
}

std::optional<Money> Money::FromHundredthsOf(double hundredths, double units, std::string_view what) {
    // Compared as a double first: a huge or non-finite value never reaches an integer.
    if (!std::isfinite(hundredths) || std::fabs(hundredths) > static_cast<double>(kMaxHundredths)) {
        Refuse(what, AmountText(units));
        return std::nullopt;
    }
    return Money(static_cast<std::int64_t>(hundredths));
}

std::int64_t Money::WholeUnits() const {
    // Integer division drops the fraction towards zero, so half a unit is added with the amount's
    // own sign: 150 gives 200 / 100 = 2, and -150 gives -200 / 100 = -2.
    const std::int64_t half = hundredths_ < 0 ? -50 : 50;
    return (hundredths_ + half) / 100;
}

std::optional<Money> Money::Minus(Money other, std::string_view what) const {
    // Both operands are in range, so the 64-bit difference cannot overflow before it is checked.
    return Checked(hundredths_ - other.hundredths_, what);
}
