/*
 * Turns the command line into an Options value and works out two things such a run depends on: the
 * locale and the starting local time. Parsing is one pass from left to right that stops at the
 * first bad argument, giving back nothing and leaving a message in `error`. Values with a fixed
 * form are checked here, while paths, URLs and locale names pass through as typed. The locale and
 * time helpers keep no state; the time parser also serves the option loop, and the locale ones
 * read the process environment or text taken from it.
 */
#include "app/Options.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include <charconv>
#include <cstdlib>

// `args` must not include the program name, since element 0 is already read as an option. `error`
// is written only on failure, so look at it only when the result is empty. An option given twice
// keeps its last value.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options opts;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Captures `i` by reference: taking a value steps past it, and the loop's own increment
        // then lands on the next option. When it returns nothing, `error` is already set, so the
        // branches just return. The next argument is taken whatever it starts with, which lets
        // `--script -` through.
        auto value = [&](const char* name) -> std::optional<std::string> {
            // An empty value would quietly mean the default (for --data: the player's own folder).
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--headless") {
            opts.headless = true;
        } else if (arg == "--seed") {
            auto v = value("--seed");
            if (!v) return std::nullopt;
            std::uint64_t seed = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
            // from_chars stops at the first character it can't use and still reports success, so
            // the end pointer must be checked too: "12x" yields 12 but stops at the x and is
            // refused. A minus sign, or a number too big for 64 bits, fails through `ec`.
            if (ec != std::errc{} || end != v->data() + v->size()) {
                error = "--seed needs a non-negative integer, got '" + *v + "'";
                return std::nullopt;
            }
            // Zero is a real seed: MakeHost asks whether a seed is present, not whether it is
            // nonzero.
            opts.seed = seed;
        } else if (arg == "--data") {
            auto v = value("--data");
            if (!v) return std::nullopt;
            opts.dataDir = *v;
        } else if (arg == "--script") {
            auto v = value("--script");
            if (!v) return std::nullopt;
            opts.script = *v;
        } else if (arg == "--host") {
            auto v = value("--host");
            if (!v) return std::nullopt;
            // MakeHost compares only with "script" and gives every other text the desktop host, so
            // without this check a misspelt name would quietly run the wrong one.
            if (*v != "sim" && *v != "script") {
                error = "--host is sim or script, got '" + *v + "'";
                return std::nullopt;
            }
            opts.host = *v;
        } else if (arg == "--fill") {
            auto v = value("--fill");
            if (!v) return std::nullopt;
            double rate = -1.0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), rate);
            // The range is written as a negated "inside" test because from_chars accepts "nan",
            // and NaN fails every comparison: `rate < 0.0 || rate > 1.0` would let it pass.
            if (ec != std::errc{} || end != v->data() + v->size() || !(rate >= 0.0 && rate <= 1.0)) {
                error = "--fill needs a number from 0 to 1, got '" + *v + "'";
                return std::nullopt;
            }
            opts.fillRate = rate;
        } else if (arg == "--locale") {
            auto v = value("--locale");
            if (!v) return std::nullopt;
            opts.locale = *v;
        } else if (arg == "--local-time") {
            auto v = value("--local-time");
            if (!v) return std::nullopt;
            opts.localTime = ParseLocalTime(*v);
            if (!opts.localTime) {
                error = "--local-time needs YYYY-MM-DDTHH:MM:SS, got '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--time-server") {
            auto v = value("--time-server");
            if (!v) return std::nullopt;
            opts.timeServer = *v;
        } else if (arg == "--config-host") {
            auto v = value("--config-host");
            if (!v) return std::nullopt;
            opts.configHost = *v;
        } else if (arg == "--splash") {
            opts.splash = true;
        } else if (arg == "--privacy-url") {
            auto v = value("--privacy-url");
            if (!v) return std::nullopt;
            opts.privacyUrl = *v;
        } else if (arg == "--terms-url") {
            auto v = value("--terms-url");
            if (!v) return std::nullopt;
            opts.termsUrl = *v;
        } else if (arg == "--payout-records") {
            auto v = value("--payout-records");
            if (!v) return std::nullopt;
            opts.payoutRecords = *v;
        } else if (arg == "--renderer") {
            auto v = value("--renderer");
            if (!v) return std::nullopt;
            if (*v != "auto" && *v != "gl" && *v != "software") {
                error = "--renderer is auto, gl or software, got '" + *v + "'";
                return std::nullopt;
            }
            opts.renderer = *v;
        } else if (arg == "--frame-report") {
            opts.frameReport = true;
        } else if (arg == "--cash" || arg == "--plain") {
            // Both flags write the same field, so the later one on the line wins.
            opts.cash = arg == "--cash";
        } else if (arg == "--help" || arg == "-h") {
            // Only sets a flag; parsing goes on, so a bad argument after it still makes the whole
            // call fail.
            opts.help = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return opts;
}

// Written by hand, apart from the parser: a new option, accepted value or default has to be
// changed here as well.
std::string UsageText() {
    return "usage: starfold [--headless] [--seed N] [--data DIR] [--script FILE|-] [--host sim|script] [--cash|--plain]\n"
           "                [--splash] [--fill RATE] [--locale LOCALE] [--time-server URL]\n"
           "                [--config-host URL] [--privacy-url URL] [--terms-url URL] [--renderer auto|gl|software]\n"
           "                [--frame-report] [--local-time YYYY-MM-DDTHH:MM:SS] [--payout-records FILE]\n"
           "  (no options)     play in a window\n"
           "  --headless       run on a virtual clock, reading driver commands\n"
           "  --seed N         make every random draw repeatable\n"
           "  --data DIR       folder for the preference store and other writable files\n"
           "  --script FILE    driver commands from FILE ('-' for standard input; the default)\n"
           "  --host sim       the desktop stand-in for the host app (the default)\n"
           "  --host script    a scripted host that answers what the driver's `answer` sets\n"
           "  --splash         headless: start at the splash, as the window app does (default: the board at once)\n"
           "  --cash, --plain  the desktop host app runs the game in cash mode (the default) or plain mode\n"
           "  --fill RATE      the desktop host app's chance (0 to 1) of having an ad ready; default 0.9\n"
           "  --locale LOCALE  the desktop host app's locale answer; default the system's in a window, en_US headless\n"
           "  --time-server URL  the server-time endpoint (GET, JSON with sysTime2); default: the\n"
           "                   desktop host app's own on 127.0.0.1\n"
           "  --config-host URL  the host of the remote configuration file; default none\n"
           "  --privacy-url URL, --terms-url URL  the pages the settings link to; default the ones\n"
           "                   shipped in assets/Legal (headless runs only note them, see `urls`)\n"
           "  --renderer auto|gl|software  the window's renderer; auto (the default) takes OpenGL unless\n"
           "                   it is a software rasteriser such as llvmpipe (asked in a child process, so\n"
           "                   the game never loads it), then SDL's software renderer\n"
           "  --frame-report   the window app prints once a second the frames it ran and presented\n"
           "  --local-time T   the local date and time at the start (default the machine's); headless it\n"
           "                   then runs on the virtual clock, so two runs can be a time apart\n"
           "  --payout-records FILE  the operator's payout records the withdrawal feed shows (lines of\n"
           "                   label,amount,date); default the packaged cashout_user.csv, which holds none\n";
}

std::string LocaleFromEnvironment(const char* value) {
    std::string text = value ? value : "";
    // Cuts the encoding and modifier, so "de_DE.UTF-8" becomes "de_DE"; with neither, the whole
    // text stays. This has to come before the comparison below, so that "C.UTF-8" also counts as
    // "C" and gives the default.
    text = text.substr(0, text.find_first_of(".@"));
    if (text.empty() || text == "C" || text == "POSIX") return kDefaultLocale;
    return text;
}

// The variables are tried in POSIX order of precedence, and an empty one counts as unset. The
// first one with text decides alone: LC_ALL=C gives the default locale even if LANG names another.
std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LocaleFromEnvironment(value);
    }
    return kDefaultLocale;
}

// The result is in microseconds since 1970-01-01T00:00:00 on the local calendar:
// "1970-01-02T00:00:01" is 86401 seconds, so 86401000000.
std::optional<std::int64_t> ParseLocalTime(const std::string& text) {
    std::tm parts{};
    std::istringstream in(text);
    in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    // The peek refuses text left after the seconds. `fail()` has to be asked first, because
    // peeking at a stream already at its end can itself set the fail bit.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    // The calendar fields as if they were UTC: the local calendar's own count.
    return static_cast<std::int64_t>(timegm(&parts)) * 1000000;
}
