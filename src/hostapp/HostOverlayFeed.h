// What the desktop host app tells the game's overlay: the withdrawal progress
// of its account against the first tier its cash withdrawals pay, the target
// amount of the football target (that tier), its logos (local files) and its
// notes among its announcements, true texts about the game and the host, never
// anybody's winnings (the host's own paid withdrawals it announces from its ledger).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

class HostOverlayFeed {
public:
    static constexpr double kFirstAnnouncement = 30.0;    // seconds after the host is attached
    static constexpr double kAnnouncementGap = 90.0;

    // `firstTier`: the cash withdrawals' first tier, in hundredths.
    HostOverlayFeed(int firstTier, std::string numberPattern, std::filesystem::path assets);

    // "remaining@withdrawable@progress" for a cash balance, amounts with the money unit.
    std::string BalanceText(double cash, const std::string& unit) const;
    // The football target's amount: the first tier with the unit ("$1").
    std::string TargetText(const std::string& unit) const;
    // "small logo path,big logo path,#colour".
    std::string LogoText() const;
    // The announcements in turn, as keys of the host's texts.
    std::string NextAnnouncement();
    // An amount with the unit, in the number pattern, trimmed ("$0.3").
    std::string Money(double amount, const std::string& unit) const;

private:
    double firstTier_;
    std::string pattern_;
    std::filesystem::path assets_;
    std::size_t nextAnnouncement_ = 0;
};
