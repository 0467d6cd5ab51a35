// Command-line options of the starfold executable (window app and headless driver).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;   // every random draw repeatable when set
    std::string dataDir;                 // where the pref store lives; empty = per-user default
    std::string script;                  // headless: script file, "-" = standard input
    std::string host = "sim";            // "sim": the desktop host app; "script": the scripted host
    bool cash = true;                    // the desktop host app answers cash mode
    double fillRate = 0.9;               // the desktop host app's chance of having an ad ready
    std::string locale;                  // the desktop host app's locale answer; empty = the default
    std::string timeServer;              // the server-time endpoint; empty = the desktop host app's own
    std::string configHost;              // the remote configuration's host; empty = none
    bool splash = false;                 // headless: start at the splash (the window app always does)
    std::string privacyUrl;              // the settings' privacy-policy page; empty = the shipped one
    std::string termsUrl;                // the settings' terms-of-use page; empty = the shipped one
    std::string payoutRecords;           // the operator's payout records; empty = the packaged cashout_user.csv
    std::string renderer = "auto";       // the window's renderer: "auto", "gl" or "software"
    bool frameReport = false;            // the window app prints its frame counts once a second
    std::optional<std::int64_t> localTime;  // the local time at the start, microseconds since 1970-01-01 local
    bool help = false;
};

// "2026-12-25T08:30:00" as microseconds since 1970-01-01 00:00 of the same calendar; nullopt when malformed.
std::optional<std::int64_t> ParseLocalTime(const std::string& text);

// Parses argv; on a bad option returns nullopt and writes the reason to `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

// The locale the headless driver uses unless told otherwise.
inline constexpr const char* kDefaultLocale = "en_US";
// The locale text ("pt_BR") of a locale environment value ("pt_BR.UTF-8@euro"); the default for "C", "POSIX" or none.
std::string LocaleFromEnvironment(const char* value);
// The system's locale for the window app, from LC_ALL, LC_MESSAGES or LANG.
std::string SystemLocale();
