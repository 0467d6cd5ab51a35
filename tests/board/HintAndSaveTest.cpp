/*
 * Plays the board through driver scripts to check the idle hint and the saved board. The scripts
 * set up a known position, let game time pass and read the result back as JSON state or as a
 * stored preference. The save tests also call the live StarGameMainView directly, so a run must
 * have waited for the board to appear before Instance is used. StarColorDate is the state shared
 * between playing and restoring: moves and level ends write it, and ReadJsonStarColor rebuilds the
 * pieces from it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../app/DriverFixture.h"
#include "BoardScript.h"
#include "app/StarfoldGame.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

using json = nlohmann::json;
using Cells = std::vector<std::pair<int, int>>;

// Each hint entry is a [column, row] pair. Sorting here and in Block makes the comparison depend
// on which cells are marked, not on their order.
Cells Hint(const json& state) {
    Cells cells;
    for (const auto& c : state["hint"]) cells.emplace_back(c[0].get<int>(), c[1].get<int>());
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The column and row name the top-left cell: Block(4, 7, 3, 3) covers columns 4 to 6 and rows 7 to
// 9.
Cells Block(int column, int row, int width, int height) {
    Cells cells;
    for (int c = column; c < column + width; ++c) {
        for (int r = row; r < row + height; ++r) cells.emplace_back(c, r);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

TEST(Hint, FiveIdleSecondsMarkTheLargestGroupFirstInRowOrder) {
    struct Case { std::vector<std::string> rows; Cells hinted; };
    const std::vector<Case> cases = {
        // groups of 6 (colour 1) and 9 (colour 2): the 9
        {{"....222...", "111.222..0", "1113222340"}, Block(4, 7, 3, 3)},
        // two groups of 9: the one met first, reading rows from the top
        {{"......111.", "222...111.", "222...1110", "2224343430"}, Block(6, 6, 3, 3)},
    };
    for (const Case& c : cases) {
        DriverRun run;
        // Pressing the pair of 0 at the right edge (which moves nothing else) restarts the idle time.
        run.Run("wait 1\n" + BoardLine(c.rows) + "tap 9 9\n");
        // The two reads bracket the limit: no hint 4.9 s after the tap, and the hint there at 5.1
        // s.
        EXPECT_EQ(run.One("wait 4.9\nstate\n")["hint"], json::array());
        EXPECT_EQ(Hint(run.One("wait 0.2\nstate\n")), c.hinted);
    }
}

// The first board waits past five seconds but has no pair to mark. The second is watched for 7.5 s
// in all, yet each tap comes after 2.5 s and starts the idle time again. Its four full rows
// outlast the three taps, so the level doesn't end midway.
TEST(Hint, NoHintOnABoardOfSinglesOrWhileTapping) {
    DriverRun singles;
    singles.Run("wait 1\n" + BoardLine({"1212121212", "2121212121"}) + "wait 6\n");
    EXPECT_EQ(singles.One("state\n")["hint"], json::array());
    DriverRun run;
    run.Run("wait 1\n" + BoardLine({"0000000000", "1111111111", "2222222222", "3333333333"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(run.One("wait 2.5\nstate\n")["hint"], json::array());
        run.Run("tap 0 9\n");
    }
}

TEST(Save, RestoreRebuildsTheSavedBoardAsItWas) {
    DriverRun run;
    run.Run("wait 1\n" + BoardLine({"3.........", "30.4......", "2014......"}) + "tap 1 9\nwait 1\n");
    auto saved = run.One("pref StarColorDate\n")["value"];
    auto before = run.One("state\n")["grid"];
    // A different board goes up first, so a restore that did nothing would be noticed.
    run.Run(BoardLine({"0000000000"}));
    StarGameMainView::Instance->ReadJsonStarColor();
    auto state = run.One("wait 0.5\nstate\n");
    EXPECT_EQ(state["grid"], before);
    EXPECT_EQ(state["taps"], true);
    EXPECT_EQ(run.One("pref StarColorDate\n")["value"], saved);
    // Holes and empty columns stay as saved: nothing falls or closes up.
    run.Run(R"(setpref StarColorDate string {"colorList":[{"x":0,"y":0,"color":1},{"x":9,"y":5,"color":4}]})" "\n");
    StarGameMainView::Instance->ReadJsonStarColor();
    state = run.One("wait 0.5\nstate\n");
    // In the save, x picks the entry of the grid and y the character within it: x 9, y 5 comes
    // back as the 4 at index 5 of grid[9].
    EXPECT_EQ(state["grid"][0], "1.........");
    EXPECT_EQ(state["grid"][9], ".....4....");
}

TEST(Save, AnUnreadableSaveIsLoggedAndARandomLevelBuilt) {
    // Among these, x 10 is one past the last index, 9, and 7 is not a colour of the board. Both
    // are well-formed JSON, so the values must be checked as well as the syntax.
    for (const char* bad : {"", "not json", R"({"colorList":[{"x":10,"y":0,"color":1}]})", R"({"colorList":[{"x":0,"y":0,"color":7}]})"}) {
        DriverRun run;
        run.Run("wait 1\n");
        run.driver.Game().Prefs().SetString("StarColorDate", bad);
        int errors = 0;
        int id = engine::Log::AddListener([&](const engine::LogMessage& m) { errors += m.type == engine::LogType::Error; });
        StarGameMainView::Instance->ReadJsonStarColor();
        // The listener writes to the local errors count, so it has to be removed before that
        // variable goes out of scope.
        engine::Log::RemoveListener(id);
        EXPECT_EQ(errors, 1) << bad;
        auto grid = run.One("wait 0.5\nstate\n")["grid"];
        for (const auto& row : grid) EXPECT_EQ(row.get<std::string>().find('.'), std::string::npos) << "a full board";
    }
}

TEST(Save, TheLevelEndLeavesARandomNextBoardInTheSave) {
    DriverRun run;
    // The pair is all there is on the board, so one tap clears it and ends the level. The save
    // then holds the next board, with all 100 cells filled.
    run.Run("wait 1\n" + BoardLine({"00........"}) + "tap 0 9\nwait 0.8\n");
    auto saved = json::parse(run.One("pref StarColorDate\n")["value"].get<std::string>());
    ASSERT_EQ(saved["colorList"].size(), 100u);
    for (const auto& cell : saved["colorList"]) EXPECT_LE(cell["color"].get<int>(), 1) << "two colours up to level 4";
    auto box = json::parse(run.One("pref BoxSaveDate\n")["value"].get<std::string>());
    EXPECT_TRUE(box["x"].get<int>() >= 0 && box["x"].get<int>() <= 9 && box["y"].get<int>() >= 0 && box["y"].get<int>() <= 9);
    EXPECT_EQ(run.One("pref BoxExist\n")["value"], "true");
}

TEST(Save, ReplacingPiecesCanKeepThoseOfTheWantedColour) {
    DriverRun run;
    run.Run("wait 1\n");
    StarGameMainView& board = *StarGameMainView::Instance;
    std::array<std::string, 10> rows;
    rows.fill("1212121212");
    ASSERT_TRUE(board.ReplacePieces(rows));
    run.Run("frames 1\n");
    const Star* kept = board.Pieces()[0][0];
    const Star* replaced = board.Pieces()[0][1];
    // Against the old row 0, column 0 keeps its 1, column 1 turns from 2 to 1 and column 2 becomes
    // empty. That covers a kept, a replaced and a removed piece in one call.
    rows[0] = "11.2121212";
    ASSERT_TRUE(board.ReplacePieces(rows, true));
    EXPECT_EQ(board.Pieces()[0][0], kept);
    EXPECT_NE(board.Pieces()[0][1], replaced);
    EXPECT_EQ(board.Pieces()[0][2], nullptr);
    EXPECT_EQ(board.GridRows(), rows);
    ASSERT_TRUE(board.ReplacePieces(rows));
    EXPECT_NE(board.Pieces()[0][0], kept) << "without it every piece is new";
    // A row of two characters is refused even when pieces may be kept.
    EXPECT_FALSE(board.ReplacePieces({"12"}, true));
}

TEST(Save, ReplacedPiecesLeaveNothingBehind) {
    DriverRun run;
    run.Run("wait 1\n");
    const std::string full = BoardLine({"0101010101", "1010101010", "0101010101", "1010101010", "0101010101",
                                        "1010101010", "0101010101", "1010101010", "0101010101", "1010101010"});
    // Fifty boards make 5000 pieces in all. The frame after each one gives the replaced pieces a
    // chance to go before the next board.
    for (int i = 0; i < 50; ++i) run.Run(full + "frames 1\n");
    EXPECT_EQ(StarGameMainView::Instance->PieceList().size(), 100u) << "one entry per piece on the board, not per piece ever made";
}
