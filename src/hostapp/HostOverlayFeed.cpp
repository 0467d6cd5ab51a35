/*
 * Builds the texts the overlay shows from a cash balance passed in by the caller and a first tier
 * fixed at construction. The only state that changes is the place in the announcement list.
 */
#include "hostapp/HostOverlayFeed.h"

#include <algorithm>
#include <array>

#include "host/AdUtility.h"

namespace {

// Keys of the host's texts.
constexpr std::array<const char*, 4> kAnnouncements = {"announcement1", "announcement2", "announcement3",
                                                       "announcement4"};
constexpr const char* kLogoColour = "#ffc83c";

}  // namespace

HostOverlayFeed::HostOverlayFeed(int firstTier, std::string numberPattern, std::filesystem::path assets)
    : firstTier_(firstTier / 100.0), pattern_(std::move(numberPattern)), assets_(std::move(assets)) {}

std::string HostOverlayFeed::Money(double amount, const std::string& unit) const {
    return unit + TrimMoneyText(FormatWithPattern(amount, pattern_));
}

std::string HostOverlayFeed::BalanceText(double cash, const std::string& unit) const {
    // With a tier of 0.3 and cash of 0.12, 0.18 remains and progress is 0.4. Past the tier the
    // remainder stays 0 while progress goes above 1.
    const double remaining = std::max(0.0, firstTier_ - cash);
    const std::string progress = TrimMoneyText(FormatWithPattern(cash / firstTier_, "0.0000"));
    return Money(remaining, unit) + "@" + Money(firstTier_, unit) + "@" + progress;
}

std::string HostOverlayFeed::TargetText(const std::string& unit) const { return Money(firstTier_, unit); }

std::string HostOverlayFeed::LogoText() const {
    return (assets_ / "HostApp/Pictures/logo_small.png").string() + "," + (assets_ / "HostApp/Pictures/logo_big.png").string() + "," +
           kLogoColour;
}

std::string HostOverlayFeed::NextAnnouncement() {
    std::string text = kAnnouncements[nextAnnouncement_];
    // Wraps to the first key after the last.
    nextAnnouncement_ = (nextAnnouncement_ + 1) % kAnnouncements.size();
    return text;
}
