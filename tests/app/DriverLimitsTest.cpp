// The driver under nonsense: bytes that are not UTF-8, numbers out of range,
// endless waits, huge lines and bad options get a clear error, never a crash,
// a hang or a quiet wrong result.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sstream>

#include "DriverFixture.h"
#include "app/Options.h"
#include "app/StarfoldGame.h"
#include "engine/prefs/PrefStore.h"

namespace {

using json = nlohmann::json;

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one run of the executable left behind: its exit code, one JSON value per line of standard
// output, and the whole of standard error.
struct Exit {
    int code = -1;
    std::vector<json> answers;
    std::string errors;
};

// The starfold executable with `options` (shell words) and `input` on its standard input, under `environment`
// ("NAME=value ..."); with `answers` false its output is not read as the driver's answers.
Exit RunStarfold(const std::string& options, const std::string& input, const std::string& environment = "",
                 bool answers = true) {
    TempDir dir;
    dir.Write("in", input);
    // The environment is joined directly to the binary's path, so a non-empty one must end with a
    // space. The shell splits the options, which is how '' reaches the program as an empty word.
    const std::string command = environment + std::string(STARFOLD_BINARY) + " " + options + " < " + (dir.Path() / "in").string() +
                                " > " + (dir.Path() / "out").string() + " 2> " + (dir.Path() / "err").string();
    const int status = std::system(command.c_str());
    Exit exit;
    // std::system returns a wait status, so the exit code has to be unpacked. An abnormal end
    // gives -1, and a shell reporting a child killed by a signal exits with 128 plus the signal's
    // number; neither can pass for 0.
    exit.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(answers ? ReadAll(dir.Path() / "out") : std::string());
    for (std::string line; std::getline(lines, line);) exit.answers.push_back(json::parse(line));  // throws unless valid
    exit.errors = ReadAll(dir.Path() / "err");
    return exit;
}

// The byte 0xFF occurs nowhere in valid UTF-8. Its replacement below is U+FFFD in its three-byte
// encoding.
const std::string kBad = "\xff";
const std::string kReplaced = "\xEF\xBF\xBD";

}  // namespace

TEST(DriverInput, BytesThatAreNotUtf8AreReplacedInEveryAnswer) {
    DriverRun run(1, "script");
    // Each answer is parsed as JSON, which fails on bytes that are not UTF-8.
    auto answers = run.Run("wait 1\n" + kBad + "\npref " + kBad + "\ntext " + kBad + "\nclick a" + kBad + "\n" +
                           "setpref Name string a" + kBad + "b\npref Name\nhost AndroidCallBack " + kBad + " x\nstate\n");
    // Nine lines give six answers, because wait, setpref and host print nothing when they succeed.
    // The indexes below count printed answers, not script lines.
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0]["error"], "unknown command '" + kReplaced + "'");
    EXPECT_EQ(answers[1]["value"], nullptr);
    EXPECT_TRUE(answers[2].contains("error"));
    EXPECT_EQ(answers[3]["error"], "no node at 'a" + kReplaced + "'");
    EXPECT_EQ(answers[4]["value"], "a" + kReplaced + "b") << "stored repaired";
    EXPECT_EQ(answers[5]["level"], 1);
}

TEST(DriverInput, ATextStoredWithBadBytesByAnotherProgramIsAnsweredRepaired) {
    TempDir data;
    // Writing through the store itself bypasses setpref, which would repair the byte before
    // storing it, so here the repair has to happen when the value is answered.
    engine::PrefStore::Open(data.Path() / "prefs.db")->SetString("Name", "x" + kBad);
    // The adjust function runs after the fixture has filled in its own folder, so this replaces it
    // with the one prepared above.
    DriverRun run(1, [&](Options& o) { o.dataDir = data.Path().string(); });
    EXPECT_EQ(run.One("pref Name\n")["value"], "x" + kReplaced);
}

TEST(DriverInput, TheExecutableAnswersLinesWithBadBytes) {
    TempDir data;
    Exit exit = RunStarfold("--headless --seed 1 --data " + data.Path().string() + " --script -",
                            "wait 1\n" + kBad + "\nstate\n");
    EXPECT_EQ(exit.code, 0) << exit.errors;
    ASSERT_EQ(exit.answers.size(), 2u);
    EXPECT_TRUE(exit.answers[0].contains("error"));
    EXPECT_EQ(exit.answers[1]["level"], 1);
}

TEST(DriverInput, NumbersOutOfRangeAndEndlessWaitsAreErrors) {
    DriverRun run(1, "script");
    // Most values sit just past a limit: 216001 is one frame more than 3600 seconds at 60 a
    // second, and -2147483649 is one below the smallest 32-bit int. 4294967297 is 2^32 + 1, which
    // would quietly become 1 if cut to 32 bits. 1e39 is beyond the largest float, about 3.4e38.
    const char* lines[] = {
        "wait 1e300", "wait 1e17", "wait 3600.5", "frames 216001", "frames 99999999999999999999",
        "setpref Score int 4294967297", "setpref Score int -2147483649", "setpref F float 1e39", "setpref F float -1e39",
    };
    for (const char* line : lines) {
        auto answer = run.One(std::string(line) + "\n");
        EXPECT_TRUE(answer.contains("error")) << line << ": " << answer.dump();
    }
    EXPECT_EQ(run.One("pref Score\n")["value"], nullptr) << "nothing stored";
    EXPECT_EQ(run.One("pref F\n")["value"], nullptr);
    EXPECT_EQ(run.driver.Game().Begun(), false) << "no time passed";
    run.Run("setpref Score int 2147483647\nsetpref F float 3.4e38\n");
    EXPECT_EQ(run.One("pref Score\n")["value"], 2147483647) << "the limits themselves are fine";
}

TEST(DriverInput, ALineLongerThanTheLimitIsSkippedUnread) {
    DriverRun run(1, "script");
    const std::string longest(Driver::kMaxLineBytes, 'x');
    // Four lines go in: one byte over the limit, a state command, exactly the limit, and two bytes
    // over with no newline at the end. The limit counts the line without its newline, so the third
    // is read and answered as an unknown command.
    auto answers = run.Run(longest + "x\nstate\n" + longest + "\n" + longest + "yy");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], json({{"error", "a line is longer than 65536 bytes; it was skipped"}}));
    EXPECT_EQ(answers[1]["view"], nullptr) << "the next line runs";
    EXPECT_EQ(answers[2]["error"], "unknown command '" + longest + "'") << "a line at the limit is read";
    EXPECT_TRUE(answers[3]["error"].get<std::string>().starts_with("a line is longer")) << "also without a newline";
}

TEST(DriverOptions, OptionsWithoutAValueAreRefused) {
    for (const char* option : {"--data", "--script", "--seed", "--host", "--fill", "--locale", "--time-server",
                               "--config-host", "--privacy-url", "--terms-url"}) {
        std::string error;
        // An empty word after the option counts as no value, just as a missing one does.
        EXPECT_FALSE(ParseOptions({option, ""}, error)) << option;
        EXPECT_EQ(error, std::string(option) + " needs a value");
    }
}

// The player's save is the window's: a run without --data that is not the window (the driver, the demo the play
// command shows without a display) keeps its data in a fresh folder of its own, and says where.
TEST(DriverOptions, ARunWithoutADataFolderLeavesThePlayersSaveAlone) {
    TempDir home;
    TempDir temp;
    // HOME and XDG_DATA_HOME both lead into a temporary folder, so a stray write shows up there
    // and not among the real user's files. TMPDIR does the same for the new data folders, which
    // lets the test recognise their path in the message.
    const std::string env = "HOME=" + home.Path().string() + " XDG_DATA_HOME=" + (home.Path() / "data").string() +
                            " TMPDIR=" + temp.Path().string() + " SDL_VIDEODRIVER=offscreen ";
    struct Case {
        const char* what;
        std::string options;
        std::string input;
    };
    // The order matters: the first run stores Probe and the last one looks for it, so a folder
    // shared between them would show the 7.
    const Case cases[] = {
        {"the driver", "--headless --seed 1 --script -", "setpref Probe int 7\nwait 0.5\npref Probe\n"},
        {"the demo without a display", "--seed 1", ""},
        {"the driver again", "--headless --seed 1 --script -", "wait 0.5\npref Probe\n"},
    };
    std::set<std::string> folders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool demo = !c.options.starts_with("--headless");
        Exit exit = RunStarfold(c.options, c.input, env, !demo);
        EXPECT_EQ(exit.code, 0) << exit.errors;
        const std::size_t said = exit.errors.find("keeps its data in the new folder " + temp.Path().string());
        EXPECT_NE(said, std::string::npos) << exit.errors;
        // The set keeps the message from the folder's path onwards, so three entries mean three
        // different folders. If the message is missing, substr throws std::out_of_range and the
        // test ends here.
        folders.insert(exit.errors.substr(said));
        // The wait prints nothing, so the front answer is the one to pref Probe.
        if (std::string(c.what) == "the driver again") {
            ASSERT_FALSE(exit.answers.empty());
            EXPECT_EQ(exit.answers.front()["value"], nullptr) << "a fresh store: the first run's value is not in it";
        }
    }
    EXPECT_EQ(folders.size(), 3u) << "each run its own";
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "data")) << "nothing written where the window keeps its data";
    // Without XDG_DATA_HOME the convention is .local/share under HOME, so that place is checked as
    // well.
    EXPECT_FALSE(std::filesystem::exists(home.Path() / ".local"));
}

TEST(DriverOptions, ABadOptionStopsTheRunWithAnErrorAndNonZeroExit) {
    TempDir data;
    struct Case {
        std::string options;
        std::string message;
    };
    // Each case fails for a different reason: an empty value, a script path that is a folder, one
    // that does not exist, and a word that is a script command but no option.
    const Case cases[] = {
        {"--headless --data ''", "--data needs a value"},
        {"--headless --data " + data.Path().string() + " --script " + data.Path().string(), "is a folder"},
        {"--headless --data " + data.Path().string() + " --script " + (data.Path() / "none").string(), "cannot read"},
        {"--headless --frames 3", "unknown option"},
    };
    for (const Case& c : cases) {
        // A run that went on to read its standard input would answer this state command, so the
        // empty answers below show that it stopped first.
        Exit exit = RunStarfold(c.options, "state\n");
        EXPECT_NE(exit.code, 0) << c.options;
        EXPECT_NE(exit.errors.find(c.message), std::string::npos) << c.options << ": " << exit.errors;
        EXPECT_TRUE(exit.answers.empty()) << c.options;
    }
}
