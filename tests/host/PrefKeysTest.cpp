// The game names its preference keys only through host/PrefKeys.h: a quoted
// key beside a store call anywhere else in the game's sources fails here,
// with its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../TestAssets.h"

namespace {

// The text with comments blanked and every literal's inside turned to 'x', so
// that brackets and commas are the code's own; lengths and lines are kept.
std::string CodeShape(const std::string& text) {
    // The copy is overwritten in place and never changes length, so an offset found in the shape
    // is also an offset in the original text. ScanKeys depends on that for its line numbers.
    std::string shape = text;
    std::size_t i = 0;
    auto blank = [&](std::size_t from, std::size_t to) {
        // The size check matters when a backslash is the last character: the skip over an escape
        // then lands past the end.
        for (std::size_t k = from; k < to && k < shape.size(); ++k) {
            if (shape[k] != '\n') shape[k] = 'x';
        }
    };
    while (i < text.size()) {
        if (text.compare(i, 2, "//") == 0) {
            std::size_t end = text.find('\n', i);
            if (end == std::string::npos) end = text.size();
            std::fill(shape.begin() + i, shape.begin() + end, ' ');
            i = end;
        } else if (text.compare(i, 2, "/*") == 0) {
            // For a comment that is never closed, find returns npos, min picks size - 2, and
            // adding 2 gives the end of the text, so the rest is blanked.
            std::size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            for (std::size_t k = i; k < end; ++k) shape[k] = shape[k] == '\n' ? '\n' : ' ';
            i = end;
        } else if (text.compare(i, 2, "R\"") == 0 &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            // The delimiter between the quote and the bracket is part of the ending: a literal
            // opened with R"re( closes only at )re". The letter check above keeps an identifier
            // that merely ends in R from being taken for a raw string.
            std::size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            std::size_t end = text.find(close, open);
            end = end == std::string::npos ? text.size() : end + close.size();
            // Both outer quotes survive the blanking, because a quote left in an argument is how a
            // literal key is recognised.
            blank(i + 2, end - 1);
            i = end;
        } else if (text[i] == '"' || text[i] == '\'') {
            // A backslash skips two characters, so an escaped quote doesn't close the literal. The
            // search also stops at the line's end, so a lone quote can't swallow the lines after
            // it.
            const char quote = text[i];
            std::size_t k = i + 1;
            while (k < text.size() && text[k] != quote && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return shape;
}

// The arguments of the bracket at `open`, split at its own commas.
std::vector<std::pair<std::size_t, std::string>> Arguments(const std::string& shape, std::size_t open) {
    // Each entry is the offset of the argument's first character and its text. `f(a, g(b, c))`
    // gives "a" and " g(b, c)", since the inner comma sits at depth 2. `f()` gives one empty
    // argument, and the last part of a bracket that never closes is left out.
    std::vector<std::pair<std::size_t, std::string>> args;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t k = open; k < shape.size(); ++k) {
        const char c = shape[k];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if ((depth == 0 || (depth == 1 && c == ',')) && k > open) {
            args.emplace_back(start, shape.substr(start, k - start));
            start = k + 1;
            if (depth == 0) break;
        }
    }
    return args;
}

std::size_t LineOf(const std::string& text, std::size_t at) {
    // Counts the line breaks before `at`, so lines start at 1.
    return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
}

struct Scan {
    std::size_t calls = 0;              // key arguments looked at
    std::vector<std::size_t> literals;  // lines with a quoted key
};

// A store call's key is its first argument (prefs.SetInt(key, ..)); a call
// given the store first takes the key, or the keys, next (ReadIntInRange,
// ReadSwitch, a keyed Batch).
Scan ScanKeys(const std::string& text) {
    // The match ends on the opening bracket, and the loop below uses its last character as the
    // place to split arguments. A name containing "prefs" or "Prefs" has to stand before the call,
    // so `HostCall::GetString(` is passed over.
    static const std::regex storeCall(
        R"(\w*[Pp]refs\w*(\(\))?\s*(\.|->)\s*(GetInt|GetFloat|GetString|Get|HasKey|SetInt|SetFloat|SetString|DeleteKey)\s*\()");
    // Must match a whole argument, such as `prefs`, `*prefs` or `GetServices().Prefs()`, so an
    // expression that only mentions a store doesn't count.
    static const std::regex store(R"(\s*((\w|::)+(\(\))?\s*(\.|->)\s*)*\*?\w*[Pp]refs\w*(\(\))?\s*)");
    const std::string shape = CodeShape(text);
    Scan scan;
    auto check = [&](const std::pair<std::size_t, std::string>& arg) {
        ++scan.calls;
        // Any quote in the argument counts, so a key chosen by a condition or listed in braces is
        // found too. One line is recorded per argument, that of its first quote.
        if (auto quote = arg.second.find('"'); quote != std::string::npos) {
            scan.literals.push_back(LineOf(text, arg.first + quote));
        }
    };
    for (std::sregex_iterator it(shape.begin(), shape.end(), storeCall), end; it != end; ++it) {
        auto args = Arguments(shape, static_cast<std::size_t>(it->position() + it->length() - 1));
        if (!args.empty()) check(args[0]);
    }
    // The second pass tries every round or curly bracket and doesn't care what is called. For
    // `batch(*prefs, {PrefKey::Score, "Level"})` the first argument is a store, so the whole
    // braced list is checked as the key.
    for (std::size_t k = 0; k < shape.size(); ++k) {
        if (shape[k] != '(' && shape[k] != '{') continue;
        auto args = Arguments(shape, k);
        // A first part with a statement in it is a block, not a call's argument.
        if (args.size() < 2 || args[0].second.find_first_of(";{") != std::string::npos) continue;
        if (std::regex_match(args[0].second, store)) check(args[1]);
    }
    return scan;
}

// The sources are expected in "src", next to the asset directory.
const std::filesystem::path kSources = std::filesystem::path(STARFOLD_ASSET_DIR).parent_path() / "src";

}  // namespace

TEST(PrefKeys, TheScanFindsAQuotedKeyInEveryFormOfStoreCall) {
    struct Case {
        const char* code;
        std::vector<std::size_t> lines;
    };
    for (const Case& c : {
             // `lines` holds the line of the key, not of the call: the ReadIntInRange call split
             // over two lines expects 2. The rows with no lines look similar but must pass: named
             // keys, calls on other objects, store calls inside comments or literals, and bracket
             // characters in quotes, which would upset the depth count if they weren't blanked.
             Case{"prefs.SetInt(\"Score\", 1);", {1}},
             Case{"x = Svc().Prefs().GetString(\"Cup\", \"true\");", {1}},
             Case{"prefs_->HasKey(\"A\");\nprefs.DeleteKey( \"B\" );", {1, 2}},
             Case{"prefs.SetString(on ? \"a\" : PrefKey::b, \"true\");", {1}},
             Case{"n = engine::ReadIntInRange(GetServices().Prefs(),\n    \"Level\", 1, 1, 9);", {2}},
             Case{"T::SaveSwitch(prefs, \"musicOn\", on);", {1}},
             Case{"engine::PrefStore::Batch batch(*prefs, {PrefKey::Score, \"Level\"});", {1}},
             Case{"writes.emplace(prefs, std::vector<std::string>{\"Score\"});", {1}},
             Case{"prefs.SetInt(PrefKey::Score, 1);", {}},
             Case{"prefs.SetString(PrefKey::Cup, \"true\");", {}},
             Case{"n = engine::ReadIntInRange(prefs, PrefKey::Level, 1, 1, 9);", {}},
             Case{"HostCall::GetString(\"getLanguage\"); Strings().Get(\"board.level\");", {}},
             Case{"// prefs.SetInt(\"Score\", 1);\n/* prefs.SetInt(\"Score\", 1); */", {}},
             Case{"Log(\"prefs.SetInt(\\\"Score\\\", 1)\"); Log(R\"(prefs.SetInt(\"Score\", 1))\");", {}},
             Case{"c = ')'; prefs.SetInt(PrefKey::Score, c == '(' ? 1 : 0);", {}},
         }) {
        EXPECT_EQ(ScanKeys(c.code).literals, c.lines) << c.code;
    }
}

TEST(PrefKeys, TheGameNamesNoKeyOutsideItsKeyHeader) {
    const std::set<std::filesystem::path> skipped = {kSources / "engine", kSources / "hostapp", kSources / "app"};
    std::size_t calls = 0;
    // The iterator is kept by hand because leaving out a directory needs a call on the iterator
    // itself, which a range-based loop hides.
    for (auto it = std::filesystem::recursive_directory_iterator(kSources); it != decltype(it){}; ++it) {
        if (skipped.count(it->path())) {
            // Without this the loop would skip the directory's own entry but still walk into it.
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        // The key header is left out because it is the place where the quoted texts belong.
        if ((extension != ".cpp" && extension != ".h") || it->path() == kSources / "host" / "PrefKeys.h") continue;
        const Scan scan = ScanKeys(FileText(it->path()));
        calls += scan.calls;
        for (std::size_t line : scan.literals) {
            // Adds a failure without stopping, so one run lists every quoted key.
            ADD_FAILURE() << std::filesystem::relative(it->path(), kSources.parent_path()).string() << ":" << line
                          << ": a quoted preference key; name it in src/host/PrefKeys.h";
        }
    }
    // A floor on the calls seen: if the patterns stopped matching, the loop above would find
    // nothing and pass.
    EXPECT_GT(calls, 80u) << "the scan sees the game's store calls";
}

TEST(PrefKeys, EachKeyIsNamedAsItIsSpeltAndStoredOnce) {
    const std::string header = FileText(kSources / "host" / "PrefKeys.h");
    // The pattern itself contains )" after its second group, which would end a plain raw string
    // early, hence the "re" delimiter.
    const std::regex constant(R"re(inline constexpr const char\* (\w+) = "([^"]*)";)re");
    std::set<std::string> texts;
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
        EXPECT_EQ((*it)[1].str(), (*it)[2].str()) << "a constant is named as the key it stores";
        // insert reports false when the text is already in the set, which catches two constants
        // storing one key.
        EXPECT_TRUE(texts.insert((*it)[2].str()).second) << "'" << (*it)[2] << "' is named twice";
    }
    // The same kind of floor: a change in how the constants are declared would otherwise leave the
    // loop with nothing to check.
    EXPECT_GT(texts.size(), 40u) << "the header's constants are read";
}
