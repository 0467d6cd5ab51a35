/*
 * Plays the game through short text scripts and checks the JSON answers that come back. A
 * DriverRun holds one game, and scripts passed to it one after another continue that game, so
 * time, board and preferences carry over within a test. Queries such as state and pref add an
 * answer; wait, frames, setpref, board and tap add one here only when they fail, which is why
 * tests count answers. One serves scripts with a single answer, Run those with several or none.
 * Preferences that shape the start must be set before the first frame runs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "DriverFixture.h"
#include "board/LevelLayoutFile.h"
#include "engine/core/Log.h"

namespace {

// Reads the expected grid from the asset itself, so editing the layout does not break the
// comparison.
std::vector<std::string> ShippedFirstLevel() {
    std::ifstream in(std::string(STARFOLD_ASSET_DIR) + "/stardate/1.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto layout = ParseLevelLayout(text.str(), error);
    std::vector<std::string> rows;
    for (const auto& row : *layout) {
        std::string r;
        // Turns a colour number into the digit that state prints, 3 into '3'; this holds for 0 to
        // 9.
        for (int c : row) r += static_cast<char>('0' + c);
        rows.push_back(r);
    }
    return rows;
}

// Gathers the distinct characters of all rows. An empty cell's '.' counts too, so a size of 2
// means two colours only on a full board.
std::set<char> Colours(const nlohmann::json& grid) {
    std::set<char> colours;
    for (const auto& row : grid) {
        for (char ch : row.get<std::string>()) colours.insert(ch);
    }
    return colours;
}

// Counts log lines of a type while it lives.
struct LogCounter {
    int errors = 0;
    std::vector<std::string> infos;
    int id = engine::Log::AddListener([this](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Error) ++errors;
        if (m.type == engine::LogType::Log) infos.push_back(m.message);
    });
    ~LogCounter() { engine::Log::RemoveListener(id); }
};

}  // namespace

TEST(Driver, AFirstGameIsTheShippedLayout) {
    DriverRun run;
    auto state = run.One("wait 1\nstate\n");
    EXPECT_EQ(state["view"], "StarGameMainView_English");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["target"], 1000);
    EXPECT_EQ(state["grid"].get<std::vector<std::string>>(), ShippedFirstLevel());
    EXPECT_EQ(state["taps"], true);
    EXPECT_EQ(state["over"], false);
    EXPECT_EQ(state["hint"], nlohmann::json::array());
    // The preference's value is a string that holds JSON itself, so it is parsed a second time;
    // its 100 entries match the ten by ten cells.
    auto saved = nlohmann::json::parse(run.One("pref StarColorDate\n")["value"].get<std::string>());
    EXPECT_EQ(saved["colorList"].size(), 100u);
    EXPECT_EQ(run.One("pref Level\n")["value"], 1);
    EXPECT_EQ(run.One("pref NewplayerGuildNum\n")["value"], 1);
}

TEST(Driver, ABalanceGivesARandomTwoColourBoardAndSeedsRepeat) {
    std::vector<std::string> grids;
    // Seed 7 runs twice and 8 once: grids 0 and 1 must match, grids 0 and 2 must differ.
    for (std::uint64_t seed : {7u, 7u, 8u}) {
        DriverRun run(seed);
        // The balance is stored before the wait runs the first frames, because the board is built
        // during them.
        auto state = run.One("setpref playerYuE float 5\nwait 1\nstate\n");
        EXPECT_EQ(Colours(state["grid"]).size(), 2u) << state.dump();
        EXPECT_EQ(state["target"], 1000);
        EXPECT_EQ(state["taps"], true);
        EXPECT_EQ(run.One("pref FirstComeShowSpicelLevel\n")["value"], "ok");
        EXPECT_EQ(run.One("pref BoxExist\n")["value"], "true");
        grids.push_back(state["grid"].dump());
    }
    EXPECT_EQ(grids[0], grids[1]) << "the same seed builds the same board";
    EXPECT_NE(grids[0], grids[2]);
}

TEST(Driver, RandomLevelsUseTwoDistinctColoursOverManySeeds) {
    std::set<std::set<char>> pairs;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        DriverRun run(seed);
        auto colours = Colours(run.One("setpref playerYuE float 1\nwait 0.1\nstate\n")["grid"]);
        ASSERT_EQ(colours.size(), 2u);
        // A set of characters has no order of drawing, so 1 with 3 and 3 with 1 count as one pair.
        pairs.insert(colours);
    }
    EXPECT_GE(pairs.size(), 6u) << "the colour pair varies between levels";
}

TEST(Driver, TapsOpenWithTheSlideIn) {
    DriverRun run;
    EXPECT_EQ(run.One("frames 2\nstate\n")["taps"], false) << "built, still sliding in";
    // This continues the same run, so it looks at the third frame. The delay of 0.01 s is shorter
    // than a frame of a sixtieth of a second, so one more frame is enough.
    EXPECT_EQ(run.One("frames 1\nstate\n")["taps"], true) << "open 0.01 s after the build";
}

TEST(Driver, APressOnAPieceReachesTheBoard) {
    DriverRun run;
    const std::string rows = ".......... .......... .......... .......... .......... "
                             ".......... .......... .......... 0......... 01.......4";
    // Tap takes column, then row, with row 9 at the bottom. Pressing column 0, row 9 removes the
    // two 0s stacked there; columns 0 and 2 to 8 are then empty, so the 1 and the 4 slide to
    // columns 0 and 1.
    auto grid = run.One("wait 1\nboard " + rows + "\ntap 0 9\nwait 1\nstate\n")["grid"];
    EXPECT_EQ(grid[9], "14........") << "the pressed pair went through the real input path and the empty columns closed";
}

TEST(Driver, BoardAidReplacesPiecesAndEmptyCellsPressNothing) {
    DriverRun run;
    const std::string rows = ".......... .......... .......... .......... .......... "
                             ".......... .......... .......... 0......... 01.......4";
    auto state = run.One("wait 1\nboard " + rows + "\nstate\n");
    EXPECT_EQ(state["grid"][9], "01.......4");
    EXPECT_EQ(state["grid"][0], "..........");
    EXPECT_EQ(state["level"], 1) << "nothing else changes";
    EXPECT_TRUE(run.Run("tap 5 5\n").empty());
    // A frame runs first, so that a press with a delayed effect would show in the grid.
    EXPECT_EQ(run.One("frames 1\nstate\n")["grid"][9], "01.......4");
}

TEST(Driver, ABoardReplacedUnderAHintTakesTheHintAwayAndTakesTaps) {
    DriverRun run;
    const std::string rows = ".......... .......... .......... .......... .......... "
                             ".......... .......... .......... 0......... 01.......4";
    auto state = run.One("wait 1\nboard " + rows + "\nwait 7\nstate\n");
    ASSERT_FALSE(state["hint"].empty()) << "the idle hint shows the pair";
    // No frame runs between the replacement and the state, so the hint has to go with the board
    // command itself.
    state = run.One("board " + rows + "\nstate\n");
    EXPECT_TRUE(state["hint"].empty()) << "its pieces were replaced";
    EXPECT_EQ(run.One("tap 0 9\nwait 1\nstate\n")["grid"][9], "14........");
}

TEST(Driver, PrefsRoundTripAndPrepareTheStore) {
    DriverRun run;
    auto answers = run.Run("setpref ChangeColor int 7\nsetpref Name string two words\npref ChangeColor\n"
                           "pref Name\npref Missing\nsetpref Ratio float 0.25\npref Ratio\n");
    // Three setpref lines answer nothing and four pref lines answer once each.
    ASSERT_EQ(answers.size(), 4u);
    // Comparing the whole object also proves that the number comes back as a number and not as
    // text.
    EXPECT_EQ(answers[0], (nlohmann::json{{"key", "ChangeColor"}, {"value", 7}}));
    EXPECT_EQ(answers[1]["value"], "two words");
    // An unknown key is no error: it answers with a null value.
    EXPECT_TRUE(answers[2]["value"].is_null());
    // 0.25 has an exact binary form, so it survives storage as a float and can be compared for
    // equality.
    EXPECT_EQ(answers[3]["value"], 0.25);
}

TEST(Driver, MalformedLinesAnswerWithAnErrorAndTheScriptGoesOn) {
    DriverRun run;
    const char* bad[] = {"jump", "wait", "wait soon", "wait -1", "frames 1.5", "tap 3", "tap 10 0", "tap a b",
                         "click", "board 0123", "setpref K int x", "setpref K bool 1", "pref", "screenshot"};
    std::string script;
    for (const char* line : bad) script += std::string(line) + "\n";
    script += "# a comment\n\nwait 0.5   # trailing comment\nstate\n";
    auto answers = run.Run(script);
    // Fourteen bad lines give fourteen errors and the last state one more; the comment, the blank
    // line and the valid wait add nothing.
    ASSERT_EQ(answers.size(), std::size(bad) + 1);
    for (std::size_t i = 0; i < std::size(bad); ++i) EXPECT_TRUE(answers[i].contains("error")) << bad[i];
    // The view is null until frames have run, so a name here proves that the wait with a trailing
    // comment was carried out.
    EXPECT_EQ(answers.back()["view"], "StarGameMainView_English");
}

TEST(Driver, ClickReportsMissingAndInertTargets) {
    DriverRun run;
    auto answers = run.Run("wait 1\nclick GameRoot/Canvas/Nothing\nclick GameRoot/Canvas/StarGameMainView_English/Props/Hammer\n"
                           "click GameRoot/Canvas/StarGameMainView_English/Level\n");
    // Three clicks but two answers: a click that lands is silent, a failed one answers with its
    // reason.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[0]["error"].get<std::string>().find("no node"), std::string::npos);
    EXPECT_NE(answers[1]["error"].get<std::string>().find("cannot be clicked"), std::string::npos);
}

TEST(Driver, SoundsVisibleAndQuit) {
    DriverRun run;
    auto answers = run.Run("wait 1\nsounds\nsounds\nvisible\nquit\nstate\n");
    ASSERT_EQ(answers.size(), 3u) << "nothing runs after quit";
    EXPECT_EQ(answers[0]["sounds"], (nlohmann::json::array({"Music/bg"})));
    // Asking for the sounds empties the list, so the second query reports only what was played
    // since the first.
    EXPECT_EQ(answers[1]["sounds"], nlohmann::json::array());
    EXPECT_EQ(answers[2]["visible"], nlohmann::json::array());
}

TEST(Driver, OpenShowsABoardDialogByItsIndexAndStateNamesTheTopmost) {
    DriverRun run;
    auto answers = run.Run("wait 3\nstate\nopen 9\nopen 5\nstate\nopen 9\nstate\nopen 15\nopen x\n");
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_TRUE(answers[0]["dialog"].is_null());
    EXPECT_EQ(answers[1]["opened"], "StarSettingView");
    EXPECT_EQ(answers[2]["opened"], "GameOverView");
    EXPECT_EQ(answers[3]["dialog"], "GameOverView");
    // Dialog 9 was already open beneath dialog 5; opening it again brings it to the front.
    EXPECT_EQ(answers[5]["dialog"], "StarSettingView") << "reopened on top";
    EXPECT_TRUE(answers[6].contains("error"));
    EXPECT_TRUE(answers.back().contains("error"));
}

TEST(Driver, APanelInsideTheBoardCountsAsShownAndOnTop) {
    DriverRun run;
    auto answers = run.Run("wait 3\nclick GameRoot/Canvas/StarGameMainView_English/FakePart/FakeBtn\nwait 0.5\nstate\nvisible\n");
    // A failed click would add a third answer, and the message prints the first one, which would
    // be its error.
    ASSERT_EQ(answers.size(), 2u) << answers.front().dump();
    EXPECT_EQ(answers[0]["dialog"], "FakePanel");
    EXPECT_EQ(answers[1]["visible"], nlohmann::json::array({"FakePanel"}));
}

TEST(Driver, MusicSwitchedOffStaysSilent) {
    DriverRun run;
    // The switch is stored before the first frame, ahead of the music that the same wait would
    // otherwise report.
    EXPECT_EQ(run.One("setpref musicOn string False\nwait 1\nsounds\n")["sounds"], nlohmann::json::array());
}

TEST(Driver, StateBeforeTheGameStartsHasNoBoard) {
    DriverRun run;
    auto state = run.One("state\n");
    EXPECT_TRUE(state["view"].is_null());
    EXPECT_TRUE(state["grid"].is_null());
    EXPECT_EQ(state["taps"], false);
}

TEST(Driver, ScreenshotWritesAPortraitPng) {
    DriverRun run;
    auto file = run.data.Path() / "board.png";
    EXPECT_TRUE(run.Run("wait 1\nscreenshot " + file.string() + "\n").empty());
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just past the picture's size: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then width at 16 and height at 20.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A file shorter than the header leaves the stream failed, so this catches a missing file and
    // a cut one.
    ASSERT_TRUE(in) << "the PNG was written";
    EXPECT_EQ(header[1], 'P');
    // PNG stores numbers with the highest byte first: 0, 0, 4, 56 gives 4 * 256 + 56 = 1080.
    auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 1080);
    EXPECT_EQ(be32(20), 1920);
}
