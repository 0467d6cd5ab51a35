// An amount of the host's money, cash in its currency or coins, in whole
// hundredths. Every amount the host states enters the game through here, so
// one range holds for all of them: from -10,000,000.00 to 10,000,000.00 units
// (at most 1,000,000,000 hundredths either way, so an amount, and the sum or
// difference of two, fits an int). An amount from outside that is not a finite
// number in the range, and a difference that leaves it, is logged and refused
// (nullopt): the game never shows or counts an amount it cannot hold.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

class Money {
public:
    static constexpr std::int64_t kMaxHundredths = 1'000'000'000;

    // Whole hundredths, such as a tier's amount or a record's "Money".
    static std::optional<Money> FromHundredths(std::int64_t hundredths, std::string_view what);
    // Units, such as a coin count or a cash value, to the nearest hundredth.
    static std::optional<Money> FromUnits(double units, std::string_view what);
    // Units down to a whole hundredth, such as the cash a balance can pay (0.299 -> 0.29).
    static std::optional<Money> FromUnitsRoundedDown(double units, std::string_view what);

    int Hundredths() const { return static_cast<int>(hundredths_); }
    double Units() const { return static_cast<double>(hundredths_) / 100.0; }
    // Whole units, rounded half away from zero (a coin count).
    std::int64_t WholeUnits() const;

    std::optional<Money> Minus(Money other, std::string_view what) const;

    auto operator<=>(const Money&) const = default;

private:
    explicit Money(std::int64_t hundredths) : hundredths_(hundredths) {}
    static std::optional<Money> Checked(std::int64_t hundredths, std::string_view what);
    // Whole `hundredths` already made from `units` (which the refusal names).
    static std::optional<Money> FromHundredthsOf(double hundredths, double units, std::string_view what);

    std::int64_t hundredths_;
};
