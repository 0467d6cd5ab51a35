/*
 * Checks how a level is set up on the board and how its pieces behave there. The first two tests
 * start the game with a broken level file or odd stored values and look at the log and the
 * resulting state; the others start it normally and then call the board or a single piece
 * directly. Pieces are indexed by row and then column, while m_x is the column and m_y the row.
 * Moves and pulses take time, so a script wait stands between such a call and the check of its
 * final position or size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "../app/DriverFixture.h"
#include "app/StarfoldGame.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "host/T.h"

namespace {

// The game's assets with a different first-level file.
struct AssetsWithLevelFile {
    TempDir assets;
    explicit AssetsWithLevelFile(const std::string& levelFile) {
        // The stardate folder is left out of the links, so the file written below is the only one
        // in it.
        for (const char* folder : {"Image", "Music", "Prefab", "Scene", "View"}) assets.LinkGameAssets(folder);
        assets.Write("stardate/1.txt", levelFile);
        // The variable belongs to the whole process and the game needs it while starting, so an
        // object of this type must be made before the DriverRun, and only one may be alive at a
        // time.
        setenv("STARFOLD_ASSETS", assets.Path().c_str(), 1);
    }
    ~AssetsWithLevelFile() { unsetenv("STARFOLD_ASSETS"); }
};

}  // namespace

TEST(LevelSetup, AMalformedLevelFileIsLoggedAndARandomLevelBuilt) {
    // Three ways to be malformed: too few values, text that isn't numbers, and an empty file.
    for (const std::string& broken : {std::string("1,2,3\r\n"), std::string(10, 'x'), std::string()}) {
        AssetsWithLevelFile files(broken);
        int errors = 0;
        // Attached before the game starts, because the level file is loaded during start-up. The
        // test for the file's name keeps unrelated errors out of the count.
        int id = engine::Log::AddListener([&](const engine::LogMessage& m) {
            if (m.type == engine::LogType::Error && m.message.find("stardate/1") != std::string::npos) ++errors;
        });
        DriverRun run;
        auto state = run.One("wait 1\nstate\n");
        // The listener writes to the local `errors`, so it has to be removed before the round
        // ends.
        engine::Log::RemoveListener(id);
        EXPECT_EQ(errors, 1);
        std::set<char> colours;
        for (const auto& row : state["grid"]) {
            for (char ch : row.get<std::string>()) colours.insert(ch);
        }
        EXPECT_EQ(colours.size(), 2u) << "a full random two-colour board";
        EXPECT_EQ(colours.count('.'), 0u);
        EXPECT_EQ(state["taps"], true);
        EXPECT_EQ(state["target"], 1000);
    }
}

TEST(LevelSetup, StoredValuesOutOfRangeAreLoggedAndReplacedAndTheBoardIsBuilt) {
    struct Case {
        const char* name;
        std::string prefs;
        // What the start must arrive at, followed by the number of warnings it must log on the
        // way.
        int level, score, target, warnings;
    };
    const std::string resumed = "setpref IsOneShowContineue string true\n";
    const Case cases[] = {
        {"a negative score", resumed + "setpref Score int -5\n", 1, 0, 1000, 1},
        {"a score without the mark of an earlier start", "setpref Score int 700\nsetpref Level int 3\n", 3, 700, 3000, 1},
        {"a huge level", resumed + "setpref Score int 700\nsetpref Level int 2000000\n", 1, 700, 1000, 1},
        {"a level of zero", resumed + "setpref Score int 700\nsetpref Level int 0\n", 1, 700, 1000, 1},
        {"a negative prop stock and report level",
         resumed + "setpref Score int 700\nsetpref Level int 4\nsetpref ZdStar int -3\nsetpref Reportlevel int -1\n", 4, 700,
         4200, 2},
        {"values in range", resumed + "setpref Score int 700\nsetpref Level int 4\n", 4, 700, 4200, 0},
    };
    // Each bad value is handled alone: a bad level falls back to 1 while the score of 700 stays,
    // and two bad values give two warnings. A missing start mark is warned about as well, but
    // level 3 and its 700 points are kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int warnings = 0;
        int id = engine::Log::AddListener([&](const engine::LogMessage& m) {
            // A result of 0 from find means that the message begins with "stored", so other
            // warnings don't count.
            warnings += m.type == engine::LogType::Warning && m.message.find("stored") == 0;
        });
        DriverRun run;
        // The prefs stand in front of the wait in one script, so they are stored before the game
        // sets up its level.
        auto state = run.One(c.prefs + "wait 1\nstate\n");
        engine::Log::RemoveListener(id);
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(state["level"], c.level);
        EXPECT_EQ(state["score"], c.score);
        EXPECT_EQ(state["target"], c.target);
        EXPECT_EQ(state["taps"], true) << "never an empty board without taps";
        EXPECT_NE(state["grid"][9], "..........");
        EXPECT_NE(run.One("pref ZdStar\n")["value"], -3) << "a bad stock is replaced in the store too";
        EXPECT_EQ(run.One("pref Score\n")["value"], c.score);
    }
}

TEST(LevelSetup, ASecondBuildReplacesEveryPieceOfTheFirst) {
    DriverRun run;
    run.Run("wait 1\n");
    StarGameMainView* board = StarGameMainView::Instance;
    ASSERT_NE(board, nullptr);
    board->ResetGame();
    board->ContineueGame();
    // Gives the replaced nodes a frame to leave the tree before the children are counted; pieces
    // left over from the first build would push the count above 100.
    run.Run("frames 1\n");
    engine::Node* root = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/StarGameMainView_English/Star/StarRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ChildCount(), 100u);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            Star* p = board->Pieces()[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            ASSERT_NE(p, nullptr);
            // The name puts the column first, the reverse of the index order: Pieces()[2][7] is
            // called "7_2".
            EXPECT_EQ(p->GetNode().Name(), std::to_string(c) + "_" + std::to_string(r));
            EXPECT_EQ(p->GetNode().Parent(), root);
        }
    }
}

TEST(LevelSetup, StartOverAndContinueSetLevelScoreAndTarget) {
    DriverRun run;
    run.Run("wait 1\n");
    StarGameMainView* board = StarGameMainView::Instance;
    ASSERT_NE(board, nullptr);
    run.Run("setpref Level int 25\nsetpref Reportlevel int 40\n");
    // Continuing takes the score from T::score, not from the store: no Score pref is set here, and
    // 26000 is expected there afterwards.
    T::score = 26000;
    board->ContineueGame();
    auto state = run.One("wait 1\nstate\n");
    EXPECT_EQ(state["level"], 25);
    EXPECT_EQ(state["score"], 26000);
    EXPECT_EQ(state["target"], 28200);
    EXPECT_EQ(T::reportlevel, 40);
    EXPECT_EQ(run.One("pref Score\n")["value"], 26000);

    // Puts everything back to a first start, including the stored Reportlevel, which was 40 a
    // moment ago.
    board->CXKS();
    state = run.One("wait 1\nstate\n");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["target"], 1000);
    EXPECT_EQ(run.One("pref Reportlevel\n")["value"], 1);
}

TEST(LevelSetup, PiecesSitOnTheirCellsAndSlideInToRest) {
    DriverRun run;
    run.Run("frames 2\n");
    StarGameMainView* board = StarGameMainView::Instance;
    ASSERT_NE(board, nullptr);
    engine::Node* holder = run.driver.Game().GetScene().Root().Find("GameRoot/Canvas/StarGameMainView_English/Star");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->rect.anchoredPosition.x, -1200) << "off screen while it waits to slide in";
    run.Run("wait 0.3\n");
    EXPECT_EQ(holder->rect.anchoredPosition.x, 0) << "back at its resting place";
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            Star* p = board->Pieces()[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Cells are 102 units apart and y grows upwards, so lower rows have negative
            // positions: row 9, column 1 is at (102, -918).
            EXPECT_EQ(p->GetNode().rect.anchoredPosition, (engine::Vec2{c * 102.0f, -r * 102.0f}));
            EXPECT_EQ(p->m_x, c);
            EXPECT_EQ(p->m_y, r);
        }
    }
}

TEST(LevelSetup, CompactionMovesPiecesToTheirNewCells) {
    DriverRun run;
    StarGameMainView* board = nullptr;
    run.Run("wait 1\n");
    board = StarGameMainView::Instance;
    const std::string rows = "0......... .......... 1......... .......... .......... "
                             ".......... .......... .......... .......... ...2......";
    run.Run("board " + rows + "\n");
    // Falling comes first, then the closing of empty columns. In column 0 the pieces of rows 0 and
    // 2 drop to rows 8 and 9; columns 1 and 2 are empty, so the piece of column 3 moves to column
    // 1.
    board->UpAndDownCheck();
    board->LeftAndRightCheck();
    auto state = run.One("wait 0.35\nstate\n");
    EXPECT_EQ(state["grid"][8], "0.........");
    EXPECT_EQ(state["grid"][9], "12........");
    EXPECT_EQ(board->EmptyLine(), 8);
    Star* moved = board->Pieces()[9][1];
    EXPECT_EQ(moved->GetNode().rect.anchoredPosition, (engine::Vec2{102, -918}));
    EXPECT_EQ(moved->GetNode().Name(), "3_9") << "names are not updated when pieces move";
}

TEST(LevelSetup, ColourOfAPieceFollowsOnlyValidColours) {
    DriverRun run;
    run.Run("wait 1\n");
    Star* piece = StarGameMainView::Instance->Pieces()[0][0];
    piece->SetColor(3);
    EXPECT_EQ(piece->m_image->sprite, "Image/star/kuai_03");
    for (int invalid : {5, -1, 99}) {
        piece->SetColor(invalid);
        // The number is stored as given even when no picture belongs to it, so m_color and the
        // sprite can disagree after such a call.
        EXPECT_EQ(piece->m_color, invalid);
        EXPECT_EQ(piece->m_image->sprite, "Image/star/kuai_03");
    }
}

TEST(LevelSetup, SelectionHighlightLiftsAndPulsesThePiece) {
    DriverRun run;
    run.Run("wait 1\n");
    Star* piece = StarGameMainView::Instance->Pieces()[4][4];
    piece->StarTip(true);
    ASSERT_NE(piece->kuang, nullptr);
    EXPECT_TRUE(piece->kuang->ActiveSelf());
    auto* layer = piece->GetNode().GetComponent<engine::SortingLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->Enabled());
    EXPECT_EQ(layer->sortingOrder, 2);
    run.Run("wait 0.6\n");
    EXPECT_NEAR(piece->GetNode().scale.x, 1.1f, 0.01f) << "pulses to 1.1 in 0.6 s";
    run.Run("wait 0.6\n");
    EXPECT_NEAR(piece->GetNode().scale.x, 1.0f, 0.01f) << "and back";
    piece->StarTip(false);
    EXPECT_FALSE(piece->kuang->ActiveSelf());
    EXPECT_FALSE(layer->Enabled());
    // Compared exactly, unlike the pulse above: switching the highlight off sets the size back and
    // ends the tween, which would otherwise go on changing it.
    EXPECT_EQ(piece->GetNode().scale.x, 1.0f);
    EXPECT_FALSE(piece->tween.IsActive());

    T::isDeleteCanvas = true;  // after the hammer was used the layer stays
    piece->StarTip(true);
    piece->StarTip(false);
    EXPECT_TRUE(layer->Enabled());
    // The flag is static and outlives this test, so it must be put back for the tests that follow.
    T::isDeleteCanvas = false;

    piece->ShowStarTip(true);
    EXPECT_TRUE(piece->kuang->ActiveSelf());
    // This variant shows the frame with an alpha of 0, so the node is active but can't be seen
    // yet.
    EXPECT_EQ(piece->kuang->GetComponent<engine::Image>()->color, (engine::Color{255, 255, 255, 0}));
    piece->ShowStarTip(false);
    EXPECT_FALSE(piece->kuang->ActiveSelf());
}

TEST(LevelSetup, AHintedGroupThatMovesLosesItsHint) {
    DriverRun run;
    run.Run("wait 1\n");
    StarGameMainView* board = StarGameMainView::Instance;
    const std::string rows = ".......... .......... .......... .......... .......... "
                             ".......... .......... 0......... .......... 00........";
    run.Run("board " + rows + "\n");
    Star* top = board->Pieces()[7][0];
    Star* bottomLeft = board->Pieces()[9][0];
    Star* bottomRight = board->Pieces()[9][1];
    // The hinted pair lies in row 9 and the third piece hangs in row 7 above an empty cell. It
    // falls to row 8 without touching the pair, so both hints stay.
    board->HintPieces({bottomLeft, bottomRight});
    board->UpAndDownCheck();  // only the piece above falls, and it is not hinted
    EXPECT_EQ(board->HintedPieces().size(), 2u);
    board->HintPieces({top, bottomLeft});
    // Column first, then row. This only empties the cell; the piece itself lives on, and its frame
    // is still read at the end. The hinted piece above now falls from row 8 to 9, which clears the
    // hint of the whole group.
    board->ForgetPiece(0, 9);  // as if removed: the hinted piece above falls
    board->UpAndDownCheck();
    EXPECT_TRUE(board->HintedPieces().empty());
    EXPECT_FALSE(top->kuang->ActiveSelf());
    EXPECT_FALSE(bottomLeft->kuang->ActiveSelf());
}
